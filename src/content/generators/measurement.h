#pragma once

namespace tiko {

class MathGeneratorRegistry;

// Registers the measurement, money, time, fraction, shape and data generators.
void addMeasurementGenerators(MathGeneratorRegistry& registry);

} // namespace tiko
