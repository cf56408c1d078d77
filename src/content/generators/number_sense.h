#pragma once

namespace tiko {

class MathGeneratorRegistry;

// Registers the number-sense generators.
void addNumberSenseGenerators(MathGeneratorRegistry& registry);

} // namespace tiko
