/*
 * Generates simple coloured meshes from formulas. Each shape function appends vertices and
 * triangles to a Builder, and MakeStandInMesh chooses the function, then hands the finished mesh
 * out as a shared constant. MakeStandInToy turns a kind number into a shape and a colour, so the
 * same kind gives the same toy each time.
 */
#include "support/StandInMeshes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Vessik::Testing {

namespace {
using Engine::Render::Mesh;

struct Builder {
  Mesh mesh;
  Engine::Color color;

  // Positions, normals and colours grow together, so the returned index is valid in all three. The
  // normal may have any length but zero, as it is normalised here.
  std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(glm::normalize(normal));
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
  // The corners must be given in order around the edge, because the quad is split along the
  // diagonal from a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat polygon (convex from `middle`) facing `normal`.
  void Fan(glm::vec3 middle, const std::vector<glm::vec3>& rim, glm::vec3 normal) {
    auto centre = Vertex(middle, normal);
    std::vector<std::uint32_t> around;
    for (auto point : rim) around.push_back(Vertex(point, normal));
    // The modulo joins the last rim point to the first, so callers must not repeat the first point
    // at the end.
    for (std::size_t i = 0; i < around.size(); ++i) Triangle(centre, around[i], around[(i + 1) % around.size()]);
  }
};

constexpr float Pi2 = glm::two_pi<float>();

void Sphere(Builder& b, float radius) {
  const int rings = 16, segments = 24;
  // Both loops include their end value. The last column repeats the first one's position, so the
  // quads below need no wrap-around: 17 rows of 25 vertices, 425 in all.
  for (int r = 0; r <= rings; ++r) {
    float phi = glm::pi<float>() * r / rings;
    for (int s = 0; s <= segments; ++s) {
      float theta = Pi2 * s / segments;
      glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      b.Vertex(n * radius, n);
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // A row is segments + 1 = 25 vertices long. For r = 1 and s = 2, i is 27 and the quad is 27,
      // 28, 53, 52.
      auto i = static_cast<std::uint32_t>(r * (segments + 1) + s);
      b.Quad(i, i + 1, i + segments + 2, i + segments + 1);
    }
  }
}

void Box(Builder& b, glm::vec3 half) {
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 n = axes[axis] * side, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      glm::vec3 c = n * half, du = u * half, dv = v * half;
      // Each face gets its own four vertices, 24 for the box, so that its normals stay flat at the
      // edges. The Vertex calls may run in any order, as each returned index still lands on its
      // own corner.
      b.Quad(b.Vertex(c - du - dv, n), b.Vertex(c + du - dv, n), b.Vertex(c + du + dv, n), b.Vertex(c - du + dv, n));
    }
  }
}

// A solid of revolution between two radii (a cylinder, or a cone with top 0).
void Turned(Builder& b, float bottom, float top, float height) {
  const int segments = 28;
  // Tilts the side normals by the taper: 0 for a cylinder, and 0.48 / 0.95, about 0.51 upwards,
  // for the cone. The height must not be 0.
  float slope = (bottom - top) / height;
  std::vector<glm::vec3> low, high;
  for (int s = 0; s <= segments; ++s) {
    float theta = Pi2 * s / segments;
    glm::vec3 out(std::cos(theta), 0, std::sin(theta));
    glm::vec3 n = glm::normalize(out + glm::vec3(0, slope, 0));
    auto a = b.Vertex(out * bottom + glm::vec3(0, -height / 2, 0), n);
    auto c = b.Vertex(out * top + glm::vec3(0, height / 2, 0), n);
    // Each step adds one low and one high vertex, so a - 2 and c - 2 are the previous pair, which
    // the first step does not have.
    if (s > 0) b.Quad(a - 2, a, c, c - 2);
    // The last step repeats the first angle for the side's seam; it is kept out of the rims
    // because Fan closes them itself.
    if (s < segments) {
      low.push_back(out * bottom + glm::vec3(0, -height / 2, 0));
      high.push_back(out * top + glm::vec3(0, height / 2, 0));
    }
  }
  b.Fan({0, -height / 2, 0}, low, {0, -1, 0});
  // With a top radius of 0 the whole upper rim falls on one point, so there is no cap to draw.
  if (top > 0) b.Fan({0, height / 2, 0}, high, {0, 1, 0});
}

void Torus(Builder& b, float major, float minor) {
  const int rings = 28, sides = 14;
  for (int r = 0; r <= rings; ++r) {
    float theta = Pi2 * r / rings;
    glm::vec3 out(std::cos(theta), 0, std::sin(theta));
    for (int s = 0; s <= sides; ++s) {
      float phi = Pi2 * s / sides;
      // The normal points from the middle of the tube outwards, and moving along it by minor gives
      // the surface point. Radii 0.34 and 0.16 make a ring from 0.18 to 0.5 from the axis.
      glm::vec3 n = out * std::cos(phi) + glm::vec3(0, std::sin(phi), 0);
      b.Vertex(out * major + n * minor, n);
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < sides; ++s) {
      auto i = static_cast<std::uint32_t>(r * (sides + 1) + s);
      b.Quad(i, i + 1, i + sides + 2, i + sides + 1);
    }
  }
}

void StarPrism(Builder& b, float radius, float depth) {
  std::vector<glm::vec3> front, back;
  for (int i = 0; i < 10; ++i) {
    // Even points are tips and odd ones notches, 36 degrees apart, starting with a tip straight
    // up. A radius of 0.55 puts the notches at about 0.25.
    float r = i % 2 == 0 ? radius : radius * 0.45f;
    float a = glm::pi<float>() * i / 5;
    glm::vec3 p(std::sin(a) * r, std::cos(a) * r, 0);
    front.push_back(p + glm::vec3(0, 0, -depth / 2));
    back.push_back(p + glm::vec3(0, 0, depth / 2));
  }
  b.Fan({0, 0, -depth / 2}, front, {0, 0, -1});
  b.Fan({0, 0, depth / 2}, back, {0, 0, 1});
  for (std::size_t i = 0; i < front.size(); ++i) {
    std::size_t j = (i + 1) % front.size();
    glm::vec3 n = glm::normalize(glm::cross(front[j] - front[i], back[i] - front[i]));
    // The cross product may point either way, so it is turned to face away from the star's middle.
    if (glm::dot(n, front[i]) < 0) n = -n;
    b.Quad(b.Vertex(front[i], n), b.Vertex(front[j], n), b.Vertex(back[j], n), b.Vertex(back[i], n));
  }
}
}  // namespace

std::shared_ptr<const Mesh> MakeStandInMesh(StandInShape shape, Engine::Color color) {
  Builder b{{}, color};
  switch (shape) {
    case StandInShape::Sphere: Sphere(b, 0.5f); break;
    case StandInShape::Box: Box(b, glm::vec3(0.42f)); break;
    case StandInShape::Cylinder: Turned(b, 0.4f, 0.4f, 0.9f); break;
    case StandInShape::Cone: Turned(b, 0.48f, 0.0f, 0.95f); break;
    case StandInShape::Torus: Torus(b, 0.34f, 0.16f); break;
    case StandInShape::Star: StarPrism(b, 0.55f, 0.3f); break;
  }
  return std::make_shared<const Mesh>(std::move(b.mesh));
}

Engine::Color StandInToyColor(int kind) {
  // Each kind moves the hue on by the same step and fmod wraps it below 1: kinds 0, 1 and 2 get
  // about 0.03, 0.65 and 0.27, so neighbours look clearly different.
  float hue = std::fmod(0.03f + kind * 0.6180339f, 1.0f);
  float value = kind % 3 == 2 ? 0.75f : 0.95f;
  return Engine::Color::FromHsv(hue, kind % 2 ? 0.6f : 0.85f, value);
}

std::shared_ptr<const Mesh> MakeStandInToy(int kind) {
  // Shapes repeat after StandInShapeCount kinds while the colour is still worked out from the full
  // kind number. The kind must not be negative, or the remainder would name no shape.
  return MakeStandInMesh(static_cast<StandInShape>(kind % StandInShapeCount), StandInToyColor(kind));
}

}  // namespace Vessik::Testing
