#pragma once
// Toy-like meshes made by code, for the renderer's tests and benchmarks
// until the board's own models land: six shapes, each kind in its own
// colour (carried as vertex colours).
#include <memory>

#include "platform/engine/Color.h"
#include "platform/render/Mesh.h"

namespace Vessik::Testing {

enum class StandInShape { Sphere, Box, Cylinder, Cone, Torus, Star };
inline constexpr int StandInShapeCount = 6;

// About one unit across, centred on the origin.
std::shared_ptr<const Engine::Render::Mesh> MakeStandInMesh(StandInShape shape, Engine::Color color);
// Kind k: shape k mod 6 in a colour of its own.
std::shared_ptr<const Engine::Render::Mesh> MakeStandInToy(int kind);
Engine::Color StandInToyColor(int kind);

}  // namespace Vessik::Testing
