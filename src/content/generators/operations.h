#pragma once

namespace tiko {

class MathGeneratorRegistry;

// Registers the arithmetic generators.
void addOperationGenerators(MathGeneratorRegistry& registry);

} // namespace tiko
