#pragma once
// Small geometric types: an axis-aligned box, a ray, a plane and a 2D rectangle.
#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Vessik::Engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 HalfSize() const { return size * 0.5f; }
  glm::vec3 min() const { return center - HalfSize(); }
  glm::vec3 max() const { return center + HalfSize(); }
  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }
  bool Contains(glm::vec3 point) const {
    glm::vec3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z && point.z <= hi.z;
  }
  void Grow(glm::vec3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
  glm::vec3 ClosestPoint(glm::vec3 point) const { return glm::clamp(point, min(), max()); }
};

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Ray() = default;
  Ray(glm::vec3 origin, glm::vec3 direction) : origin(origin), direction(glm::normalize(direction)) {}
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit length
  float distance = 0;                  // from the origin along -normal, as n·p + d = 0

  Plane() = default;
  Plane(glm::vec3 inNormal, glm::vec3 point) : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}
  float SignedDistance(glm::vec3 point) const { return glm::dot(normal, point) + distance; }
  // Distance along the ray to the plane, when the ray meets it ahead of its origin.
  std::optional<float> Intersect(const Ray& ray) const {
    float denominator = glm::dot(ray.direction, normal);
    if (std::abs(denominator) < 1e-7f) return std::nullopt;
    float enter = -(glm::dot(ray.origin, normal) + distance) / denominator;
    if (enter < 0) return std::nullopt;
    return enter;
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner

  glm::vec2 Position() const { return {x, y}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  float Right() const { return x + width; }
  float Top() const { return y + height; }
  bool Contains(glm::vec2 point) const { return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Vessik::Engine
