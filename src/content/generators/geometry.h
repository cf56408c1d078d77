#pragma once

namespace tiko {

class MathGeneratorRegistry;

// Registers the generators of area on a squared grid and of 3-D solids.
void addGeometryGenerators(MathGeneratorRegistry& registry);

} // namespace tiko
