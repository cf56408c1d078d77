#pragma once

namespace tiko {

class MathGeneratorRegistry;

// Registers the generators that read a month's calendar page and a thermometer.
void addReadingGenerators(MathGeneratorRegistry& registry);

} // namespace tiko
