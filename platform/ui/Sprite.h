#pragma once
// A picture an image shows. Sprites are made by code (the game ships no
// picture files) and shared by the images that show them.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Vessik::Engine::Widgets {

struct Sprite {
  std::string name;
  glm::vec2 size{0.0f};    // pixels
  glm::vec4 border{0.0f};  // nine-slice insets in pixels: left, bottom, right, top
};

}  // namespace Vessik::Engine::Widgets
