#pragma once
// The procedural model of a toy kind: a shape, its proportions and two
// colours (the body and an accent: a band, caps, a lid, icing or sides), and
// the toy's own size factor. Authored in the ToyModels table as
//   {"shape": "torus", "size": [1, 0.45, 1], "color": "E9A46A", "accent": "D63F7A",
//    "scaleValue": 1, "tube": 0.38}
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/engine/Color.h"

namespace Vessik::Toys {

enum class ToyShape { Sphere, RoundedBox, Cylinder, Cone, Torus, Capsule, StarPrism, HeartPrism };

// "sphere", "roundedBox", "cylinder", "cone", "torus", "capsule", "star", "heart".
std::optional<ToyShape> ParseToyShape(std::string_view name);

struct ToyModel {
  ToyShape shape = ToyShape::Sphere;
  glm::vec3 size{1.0f};             // model units: width, height, depth
  Engine::Color color{1, 1, 1, 1};  // the body
  Engine::Color accent{1, 1, 1, 1};
  float scaleValue = 1;             // the toy's own size factor on the board
  float rounding = 0.3f;            // rounded box: corner radius over the smallest half size
  float tube = 0.35f;               // torus: tube radius over the outer radius
  int points = 5;                   // star: its tips
};

}  // namespace Vessik::Toys
