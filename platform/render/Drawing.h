#pragma once
// A picture made of vector shapes, painted in order (later ones on top) with
// smooth edges. Coordinates are pixels from the picture's top-left corner,
// y downwards, as one draws on paper; angles are degrees clockwise from the
// top. Authored as JSON, for example
//   {"size": [96, 96], "border": [32, 32, 32, 32], "shapes": [
//     {"shape": "box", "box": [0, 0, 96, 96], "radius": 28, "color": "FFFFFF", "shade": "D8D8D8"}]}
// Shapes: "box" (box: x, y, width, height; radius rounds its corners),
// "circle" (center, radius), "ring" (center, radius, width), "star" (center,
// radius, inner: the inner radius as a fraction, points, turn), "heart"
// (center, radius: half its width), "polygon" (points: corners, turn about
// their centre), "line" (points, width: round-ended strokes), "arc"
// (center, radius, width, from, to). Every shape takes "color" (hex
// RRGGBB or RRGGBBAA), optionally "shade" (the colour at its bottom edge,
// blended from "color" at its top), "outline" with "outlineWidth" (a line
// inside its edge), or "erase": true (it cuts a hole in what lies below).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Color.h"

namespace Vessik::Engine::Render {

struct Shape {
  enum class Kind { Box, Circle, Ring, Star, Heart, Polygon, Line, Arc };

  Kind kind = Kind::Box;
  glm::vec4 box{0.0f};        // box: x, y, width, height
  glm::vec2 center{0.0f};
  float radius = 0;           // box: corner radius
  float width = 0;            // ring, line, arc: stroke width
  float inner = 0.5f;         // star: inner radius over radius
  int points = 5;             // star
  float turn = 0;             // star, polygon: degrees clockwise
  float from = 0, to = 360;   // arc
  std::vector<glm::vec2> path;  // polygon corners, line points
  Color color = Color::White();
  std::optional<Color> shade;
  std::optional<Color> outline;
  float outlineWidth = 0;
  bool erase = false;

  // Signed distance in pixels from `point` to the edge: negative inside.
  float Distance(glm::vec2 point) const;
  // Top-left and bottom-right corners of the box around it.
  glm::vec4 Extent() const;
};

struct Drawing {
  glm::ivec2 size{0};
  glm::vec4 border{0.0f};  // nine-slice insets in pixels: left, bottom, right, top
  std::vector<Shape> shapes;

  // The painted pixels: RGBA, 8 bits each, colours premultiplied by alpha,
  // rows from the top.
  std::vector<std::uint8_t> Paint() const;

  // None, with `error` saying what is wrong, when `json` is no drawing.
  static std::optional<Drawing> FromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace Vessik::Engine::Render
