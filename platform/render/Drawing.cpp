/*
 * Reads a drawing from JSON and paints it, on the CPU, into rows of four-channel pixel bytes.
 * FromJson checks the size and hands each entry to ReadShape, which rejects bad colours and
 * numbers before a Shape is kept. Paint lays the shapes down in list order, so later ones cover or
 * erase earlier ones. For each shape, Extent limits the pixels to visit and Distance gives the
 * signed distance to the edge, which becomes the pixel's coverage. The two must agree: a pixel
 * outside Extent's box, beyond a small margin, is never tested.
 */
#include "platform/render/Drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

namespace Vessik::Engine::Render {

namespace {
float Dot2(glm::vec2 v) { return glm::dot(v, v); }

// On this page (1, 0) turned by 90 degrees becomes (0, 1), so right goes to down.
glm::vec2 Rotated(glm::vec2 v, float degrees) {
  float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};  // clockwise on a y-down page
}

float BoxDistance(const Shape& shape, glm::vec2 p) {
  glm::vec2 half(shape.box.z * 0.5f, shape.box.w * 0.5f);
  glm::vec2 centre(shape.box.x + half.x, shape.box.y + half.y);
  // Rounding stops at half the shorter side: a 10 by 4 box with radius 5 is drawn with radius 2,
  // as a pill.
  float r = std::clamp(shape.radius, 0.0f, std::min(half.x, half.y));
  glm::vec2 q = glm::abs(p - centre) - (half - r);
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// The size of the result comes from the nearest edge, its sign from how many edges cross the
// point's height on one side: each crossing flips `s`, so areas a path encloses twice count as
// outside. Fewer than three corners give a huge distance, which paints nothing.
float PolygonDistance(const std::vector<glm::vec2>& v, glm::vec2 p) {
  if (v.size() < 3) return 1e9f;
  float d = Dot2(p - v[0]);
  float s = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    glm::vec2 e = v[j] - v[i], w = p - v[i];
    // The floor under the divisor keeps two equal corners in a row from dividing zero by zero.
    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(Dot2(e), 1e-12f), 0.0f, 1.0f);
    d = std::min(d, Dot2(b));
    // One end is tested with >= and the other with <, so a corner exactly at the point's height
    // isn't counted twice when the outline passes through it.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / std::max(Dot2(ba), 1e-12f), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

// A heart with its tip at the origin, y upwards, about 1.2 wide and 1.1 high.
float UnitHeartDistance(glm::vec2 p) {
  // The heart is symmetric, so only its right half is measured.
  p.x = std::abs(p.x);
  // Above the line x + y = 1 the edge is a circle round (0.25, 0.75). Below it the nearest edge is
  // either the notch at (0, 1) or the slanted side x = y, with the inside where x is at most y.
  if (p.y + p.x > 1.0f) return std::sqrt(Dot2(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
  float m = 0.5f * std::max(p.x + p.y, 0.0f);
  return std::sqrt(std::min(Dot2(p - glm::vec2(0.0f, 1.0f)), Dot2(p - glm::vec2(m)))) * (p.x > p.y ? 1.0f : -1.0f);
}
constexpr float HeartHalfWidth = 0.6036f;  // 0.25 + sqrt(2) / 4
constexpr float HeartMiddle = 0.5518f;     // halfway up its 1.1036 height

float HeartDistance(const Shape& shape, glm::vec2 p) {
  // The radius is half the heart's width: 60.36 gives a scale of 100 and a heart about 110 high.
  // The floor avoids dividing by zero, and the result is multiplied by the scale again to be in
  // pixels.
  float scale = std::max(shape.radius, 1e-3f) / HeartHalfWidth;
  glm::vec2 local((p.x - shape.center.x) / scale, (shape.center.y - p.y) / scale + HeartMiddle);
  return UnitHeartDistance(local) * scale;
}

// Angles are in degrees, clockwise from straight up. `past` is how far the point lies clockwise
// beyond the start: from -10 to 20 becomes a start of 350 and a span of 30, and a point at 10 has
// `past` = 20, so it is on the arc. Points off the span measure to the nearer end, which rounds
// the ends. A `to` below `from` leaves a span of 0, a dot.
float ArcDistance(const Shape& shape, glm::vec2 p) {
  glm::vec2 rel = p - shape.center;
  float angle = glm::degrees(std::atan2(rel.x, -rel.y));
  if (angle < 0) angle += 360;
  float from = std::fmod(std::fmod(shape.from, 360.0f) + 360.0f, 360.0f);
  float span = std::clamp(shape.to - shape.from, 0.0f, 360.0f);
  float past = std::fmod(angle - from + 360.0f, 360.0f);
  float halfWidth = shape.width * 0.5f;
  if (past <= span) return std::abs(glm::length(rel) - shape.radius) - halfWidth;
  auto end = [&](float degrees) {
    float a = glm::radians(degrees);
    return shape.center + glm::vec2(std::sin(a), -std::cos(a)) * shape.radius;
  };
  return std::min(glm::length(p - end(from)), glm::length(p - end(from + span))) - halfWidth;
}

// Even corners lie on the outer radius, odd ones on the inner. Five points give ten corners 36
// degrees apart, the first straight up when `turn` is 0.
std::vector<glm::vec2> StarCorners(const Shape& shape) {
  std::vector<glm::vec2> corners;
  int points = std::max(shape.points, 2);
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? shape.radius : shape.radius * shape.inner;
    float a = glm::radians(shape.turn + 180.0f * static_cast<float>(i) / static_cast<float>(points));
    corners.push_back(shape.center + glm::vec2(std::sin(a), -std::cos(a)) * r);
  }
  return corners;
}

// The pivot is the average of the corners, not the centre of the area, so extra corners along one
// side shift it. An empty path returns early because the average would divide by zero.
std::vector<glm::vec2> TurnedCorners(const Shape& shape) {
  if (shape.path.empty()) return shape.path;
  glm::vec2 middle(0.0f);
  for (auto corner : shape.path) middle += corner;
  middle /= static_cast<float>(shape.path.size());
  std::vector<glm::vec2> turned;
  for (auto corner : shape.path) turned.push_back(middle + Rotated(corner - middle, shape.turn));
  return turned;
}

glm::vec4 Premultiplied(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
}  // namespace

// Negative inside, positive outside, in pixels. A ring or line is centred on its path: radius 10
// and width 4 cover 8 to 12 from the centre. A line has round ends and joins, and a single point
// gives a dot.
float Shape::Distance(glm::vec2 p) const {
  switch (kind) {
    case Kind::Box: return BoxDistance(*this, p);
    case Kind::Circle: return glm::length(p - center) - radius;
    case Kind::Ring: return std::abs(glm::length(p - center) - radius) - width * 0.5f;
    case Kind::Star: return PolygonDistance(StarCorners(*this), p);
    case Kind::Heart: return HeartDistance(*this, p);
    case Kind::Polygon: return turn == 0 ? PolygonDistance(path, p) : PolygonDistance(TurnedCorners(*this), p);
    case Kind::Line: {
      if (path.empty()) return 1e9f;
      float d = glm::length(p - path.front());
      for (std::size_t i = 1; i < path.size(); ++i) d = std::min(d, SegmentDistance(p, path[i - 1], path[i]));
      return d - width * 0.5f;
    }
    case Kind::Arc: return ArcDistance(*this, p);
  }
  return 1e9f;
}

// Left, top, right and bottom. Paint also runs a shade from this top to this bottom, so padding
// the box stretches the gradient too.
glm::vec4 Shape::Extent() const {
  auto around = [](const std::vector<glm::vec2>& points, float pad) {
    if (points.empty()) return glm::vec4(0.0f);
    glm::vec2 low = points.front(), high = points.front();
    for (auto point : points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    return glm::vec4(low - pad, high + pad);
  };
  switch (kind) {
    case Kind::Box: return {box.x, box.y, box.x + box.z, box.y + box.w};
    case Kind::Polygon: return around(TurnedCorners(*this), 0);
    case Kind::Line: return around(path, width * 0.5f);
    case Kind::Star: return around(StarCorners(*this), 0);
    default: {
      float reach = radius + width * 0.5f;
      return {center.x - reach, center.y - reach, center.x + reach, center.y + reach};
    }
  }
}

std::vector<std::uint8_t> Drawing::Paint() const {
  const int w = std::max(size.x, 0), h = std::max(size.y, 0);
  std::vector<glm::vec4> canvas(static_cast<std::size_t>(w) * h, glm::vec4(0.0f));
  for (const Shape& drawn : shapes) {
    // Corners are worked out once per shape, not once per pixel.
    Shape shape = drawn;
    if (shape.kind == Shape::Kind::Star || (shape.kind == Shape::Kind::Polygon && shape.turn != 0)) {
      shape.path = shape.kind == Shape::Kind::Star ? StarCorners(drawn) : TurnedCorners(drawn);
      shape.kind = Shape::Kind::Polygon;
      // The path now holds turned corners; keeping the turn would make Extent and Distance turn
      // them again.
      shape.turn = 0;
    }
    glm::vec4 extent = shape.Extent();
    // The extra pixel on each side keeps the soft edge, which reaches half a pixel beyond the
    // shape. Clamping to the canvas keeps the index below in range.
    int x0 = std::max(0, static_cast<int>(std::floor(extent.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(extent.y)) - 1);
    int x1 = std::min(w, static_cast<int>(std::ceil(extent.z)) + 1);
    int y1 = std::min(h, static_cast<int>(std::ceil(extent.w)) + 1);
    float top = extent.y, height = std::max(extent.w - extent.y, 1e-3f);
    for (int y = y0; y < y1; ++y) {
      Color fill = shape.color;
      if (shape.shade) fill = Color::Lerp(shape.color, *shape.shade, (y + 0.5f - top) / height);
      glm::vec4 fillColor = Premultiplied(fill);
      for (int x = x0; x < x1; ++x) {
        glm::vec4& pixel = canvas[static_cast<std::size_t>(y) * w + x];
        float d = shape.Distance({x + 0.5f, y + 0.5f});
        // An edge through the pixel's centre covers half of it; coverage is full from half a pixel
        // inside and gone half a pixel outside.
        float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (coverage <= 0) continue;
        if (shape.erase) {
          // Colours are premultiplied, so scaling all four channels alike fades the pixel without
          // changing its hue.
          pixel *= 1.0f - coverage;
          continue;
        }
        auto over = [&pixel](glm::vec4 source, float amount) { pixel = source * amount + pixel * (1.0f - source.a * amount); };
        if (shape.outline && shape.outlineWidth > 0) {
          // The outline colour fills the whole shape, then the fill goes on top, inset by the
          // outline's width, so the outline lies inside the edge. With width 2 the fill starts 1.5
          // pixels in and is full at 2.5. A translucent fill lets the outline colour show through.
          over(Premultiplied(*shape.outline), coverage);
          over(fillColor, std::clamp(0.5f - (d + shape.outlineWidth), 0.0f, 1.0f));
        } else {
          over(fillColor, coverage);
        }
      }
    }
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(canvas.size() * 4);
  for (const auto& pixel : canvas) {
    // The bytes stay premultiplied by alpha.
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(pixel[k], 0.0f, 1.0f) * 255)));
  }
  return bytes;
}

namespace {
const std::map<std::string, Shape::Kind>& KindNames() {
  static const std::map<std::string, Shape::Kind> names{
      {"box", Shape::Kind::Box},     {"circle", Shape::Kind::Circle},   {"ring", Shape::Kind::Ring},
      {"star", Shape::Kind::Star},   {"heart", Shape::Kind::Heart},     {"polygon", Shape::Kind::Polygon},
      {"line", Shape::Kind::Line},   {"arc", Shape::Kind::Arc}};
  return names;
}

// Both a missing key and a bad colour return nothing; only the bad one sets `error`, which is how
// ReadShape tells them apart.
std::optional<Color> ReadColor(const nlohmann::json& json, const char* key, std::string& error) {
  auto it = json.find(key);
  if (it == json.end()) return std::nullopt;
  auto color = it->is_string() ? Color::FromHex(it->get<std::string>()) : std::nullopt;
  if (!color) error = std::string("'") + key + "' must be a hex colour RRGGBB or RRGGBBAA";
  return color;
}

// Bounds of authored numbers: a picture is at most 1024 pixels a side, so no
// sensible coordinate, length or angle comes near them, and every conversion
// to a pixel index and every loop over corners stays small.
constexpr double MaxNumber = 4096;
constexpr int MaxStarPoints = 64;
constexpr std::size_t MaxPathPoints = 1024;

// A finite number within MaxNumber of 0; anything else throws, naming `key`.
float Number(const nlohmann::json& value, const char* key) {
  double number = value.get<double>();
  if (!std::isfinite(number) || std::abs(number) > MaxNumber) {
    throw std::out_of_range(fmt::format("'{}' is {}, outside -{} to {}", key, value.dump(), MaxNumber, MaxNumber));
  }
  return static_cast<float>(number);
}

template <typename T>
void ReadNumber(const nlohmann::json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, float>) {
    field = Number(*it, key);
  } else if constexpr (std::is_same_v<T, int>) {
    float number = Number(*it, key);
    if (number != std::trunc(number) || number < 2 || number > MaxStarPoints) {
      throw std::out_of_range(fmt::format("'{}' is {}, not a whole number from 2 to {}", key, it->dump(), MaxStarPoints));
    }
    field = static_cast<int>(number);
  } else {
    field = it->get<T>();
  }
}

std::vector<glm::vec2> ReadPoints(const nlohmann::json& json) {
  std::vector<glm::vec2> points;
  if (auto it = json.find("points"); it != json.end() && it->is_array()) {
    if (it->size() > MaxPathPoints) throw std::out_of_range(fmt::format("more than {} 'points'", MaxPathPoints));
    for (const auto& point : *it) points.emplace_back(Number(point.at(0), "points"), Number(point.at(1), "points"));
  }
  return points;
}

std::optional<Shape> ReadShape(const nlohmann::json& json, std::string& error) {
  Shape shape;
  auto kind = KindNames().find(json.value("shape", std::string()));
  if (kind == KindNames().end()) {
    // This list is written by hand and has to follow KindNames.
    error = "a shape needs \"shape\": one of box, circle, ring, star, heart, polygon, line, arc";
    return std::nullopt;
  }
  shape.kind = kind->second;
  if (auto it = json.find("box"); it != json.end()) {
    shape.box = {Number(it->at(0), "box"), Number(it->at(1), "box"), Number(it->at(2), "box"), Number(it->at(3), "box")};
  }
  if (auto it = json.find("center"); it != json.end()) shape.center = {Number(it->at(0), "center"), Number(it->at(1), "center")};
  ReadNumber(json, "radius", shape.radius);
  ReadNumber(json, "width", shape.width);
  ReadNumber(json, "inner", shape.inner);
  ReadNumber(json, "turn", shape.turn);
  ReadNumber(json, "from", shape.from);
  ReadNumber(json, "to", shape.to);
  ReadNumber(json, "outlineWidth", shape.outlineWidth);
  ReadNumber(json, "erase", shape.erase);
  // "points" is a count for a star and a list of [x, y] pairs for other kinds.
  if (shape.kind == Shape::Kind::Star) {
    ReadNumber(json, "points", shape.points);
  } else {
    shape.path = ReadPoints(json);
  }
  if (auto color = ReadColor(json, "color", error)) shape.color = *color;
  shape.shade = ReadColor(json, "shade", error);
  shape.outline = ReadColor(json, "outline", error);
  if (!error.empty()) return std::nullopt;
  return shape;
}
}  // namespace

// `error` must be empty on entry, since ReadShape takes any text in it as a failure. One bad shape
// rejects the whole drawing.
std::optional<Drawing> Drawing::FromJson(const nlohmann::json& json, std::string& error) {
  try {
    Drawing drawing;
    const auto& size = json.at("size");
    float width = Number(size.at(0), "size"), height = Number(size.at(1), "size");
    // At the largest size Paint's canvas holds 1,048,576 pixels of 16 bytes, 16 MiB.
    if (width < 1 || height < 1 || width > 1024 || height > 1024 || width != std::trunc(width) ||
        height != std::trunc(height)) {
      error = "its size must be 1 to 1024 pixels each way";
      return std::nullopt;
    }
    drawing.size = {static_cast<int>(width), static_cast<int>(height)};
    if (auto it = json.find("border"); it != json.end()) {
      drawing.border = {Number(it->at(0), "border"), Number(it->at(1), "border"), Number(it->at(2), "border"),
                        Number(it->at(3), "border")};
    }
    for (const auto& item : json.at("shapes")) {
      auto shape = ReadShape(item, error);
      if (!shape) return std::nullopt;
      drawing.shapes.push_back(std::move(*shape));
    }
    return drawing;
  } catch (const nlohmann::json::exception& e) {
    error = std::string("it is not written as a drawing (") + e.what() + ")";
    return std::nullopt;
  } catch (const std::out_of_range& e) {
    // Number's range errors are standard exceptions, not the JSON library's, so they need their
    // own handler.
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace Vessik::Engine::Render
