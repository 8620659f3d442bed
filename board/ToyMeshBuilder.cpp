/*
 * Generates toy surfaces in one of three ways: a (radius, height) profile turned about y, a flat
 * outline extruded along z, or a box whose grid points are pulled onto rounded edges. Each
 * generator writes through a MeshWriter into the mesh that BuildToySurface owns. Shapes made in
 * the unit cube are stretched to the model's size afterwards, while the capsule and the rounded
 * box start from the real size. BuildToyGeometry runs the same generators twice, fine for drawing
 * and coarse for the hull, so a change to a shape alters both what is seen and what collides.
 */
#include "board/ToyMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

namespace Vessik::Toys {

namespace {

using Engine::Color;
using Engine::Render::Mesh;

constexpr float Pi = glm::pi<float>();

// Appends vertices and triangles; each triangle is turned to face the way
// its vertex normals point, so the generators need not track winding.
class MeshWriter {
 public:
  explicit MeshWriter(Mesh& mesh) : mesh(mesh) {}

  // Returns the index to hand to Triangle or Quad. The normal may have any length but zero, which
  // normalising would turn into NaN.
  std::uint32_t Add(glm::vec3 position, glm::vec3 normal, Color color) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(glm::normalize(normal));
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
  }

  // The corners must already be added, since their positions and normals decide the order. Outward
  // normals are therefore a precondition: an inward one turns the face inside out.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    glm::vec3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c];
    glm::vec3 facing = glm::cross(pb - pa, pc - pa);
    if (glm::dot(facing, facing) < 1e-14f) return;  // a degenerate corner (an apex, a pole)
    if (glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }

  // Corners come in order round the edge. Where two neighbours coincide, as at an apex, one half
  // is dropped and the other still closes the surface.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  Mesh& mesh;
};

// A point of a profile in the (radius, height) plane, turned about y.
struct ProfilePoint {
  float r, y;
  glm::vec2 normal;  // (radial, up)
};
struct Band {
  ProfilePoint from, to;
  bool accent;
};

// Each band gets two rings of its own, so neighbouring bands share no vertices and can differ in
// colour and normal where they meet. That keeps a cylinder's rim sharp.
void Revolve(MeshWriter& out, const std::vector<Band>& bands, int segments, const ToyModel& model) {
  auto ring = [&](const ProfilePoint& p, Color color) {
    std::vector<std::uint32_t> ids;
    // Runs to `segments` inclusive: the last vertex repeats the first after a full turn, so 8
    // segments make 9 vertices and the s + 1 below needs no wrap.
    for (int s = 0; s <= segments; ++s) {
      float angle = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
      float c = std::cos(angle), sn = std::sin(angle);
      ids.push_back(out.Add({p.r * c, p.y, p.r * sn}, {p.normal.x * c, p.normal.y, p.normal.x * sn}, color));
    }
    return ids;
  };
  for (const Band& band : bands) {
    Color color = band.accent ? model.accent : model.color;
    auto lower = ring(band.from, color), upper = ring(band.to, color);
    for (int s = 0; s < segments; ++s) out.Quad(lower[s], upper[s], upper[s + 1], lower[s + 1]);
  }
}

// Points along an arc of the circle of `radius` about (r0, y0), from angle `a0` to `a1` (radians).
std::vector<ProfilePoint> Arc(float r0, float y0, float radius, float a0, float a1, int steps) {
  std::vector<ProfilePoint> points;
  for (int i = 0; i <= steps; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({r0 + radius * std::cos(a), y0 + radius * std::sin(a), {std::cos(a), std::sin(a)}});
  }
  return points;
}

// Joins consecutive points, so n points make n - 1 bands. The rule sees the height halfway up a
// band, and the whole band takes one colour.
template <typename AccentRule>
void AddBands(std::vector<Band>& bands, const std::vector<ProfilePoint>& points, AccentRule accent) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    float middleY = (points[i].y + points[i + 1].y) / 2;
    bands.push_back({points[i], points[i + 1], accent(middleY)});
  }
}

// A flat disc of the profile at height y, facing up or down.
Band Disc(float radius, float y, float facing, bool accent) {
  return {{0, y, {0, facing}}, {radius, y, {0, facing}}, accent};
}

// Unit-space shapes: they fit [-0.5, 0.5] on every axis and are stretched to the size afterwards.

void Sphere(MeshWriter& out, const ToyModel& model, int detail) {
  std::vector<Band> bands;
  // The fine arc has steps of 11.25°: the band above the equator ends at 0.5 sin 11.25° = 0.098,
  // so its middle, 0.049, passes the rule, while the next one's 0.144 fails. One band on each side
  // of the equator is thus accented. The coarse arc has a single band across the equator, with its
  // middle at 0.
  AddBands(bands, Arc(0, 0, 0.5f, -Pi / 2, Pi / 2, detail == 1 ? 5 : 16),
           [](float y) { return std::abs(y) < 0.09f; });
  Revolve(out, bands, detail == 1 ? 8 : 28, model);
}

void Cylinder(MeshWriter& out, const ToyModel& model, int detail) {
  std::vector<Band> bands{Disc(0.5f, -0.5f, -1, true),
                          {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}, false},
                          Disc(0.5f, 0.5f, 1, true)};
  Revolve(out, bands, detail == 1 ? 10 : 28, model);
}

void Cone(MeshWriter& out, const ToyModel& model, int detail) {
  // The side runs along (-0.5, 1), and (1, 0.5) is perpendicular to it: -0.5 + 0.5 = 0.
  glm::vec2 side = glm::normalize(glm::vec2(1.0f, 0.5f));
  std::vector<Band> bands{Disc(0.5f, -0.5f, -1, true), {{0.5f, -0.5f, side}, {0, 0.5f, side}, false}};
  Revolve(out, bands, detail == 1 ? 10 : 28, model);
}

// A tube of 0.35 gives a half width of 0.175, centred at radius 0.325, and a hole of radius 0.15.
// The clamp's upper end, 0.9, still leaves a hole of radius 0.1.
void Torus(MeshWriter& out, const ToyModel& model, int detail) {
  // The tube's section is as wide as `tube` and as tall as the whole model.
  float across = 0.5f * std::clamp(model.tube, 0.1f, 0.9f), up = 0.5f;
  int steps = detail == 1 ? 6 : 18;
  std::vector<ProfilePoint> points;
  for (int i = 0; i <= steps; ++i) {
    float a = -Pi / 2 + 2 * Pi * static_cast<float>(i) / static_cast<float>(steps);
    // The section is an ellipse, so its normal needs each term divided by its half-axis; the
    // direction from the centre would shade it wrongly.
    glm::vec2 normal = glm::normalize(glm::vec2(std::cos(a) / across, std::sin(a) / up));
    points.push_back({0.5f - across + across * std::cos(a), up * std::sin(a), normal});
  }
  std::vector<Band> bands;
  AddBands(bands, points, [up](float y) { return y > 0.25f * up; });
  Revolve(out, bands, detail == 1 ? 10 : 32, model);
}

// The outline stretched to fill [-0.5, 0.5] on both axes.
std::vector<glm::vec2> FitToUnitSquare(std::vector<glm::vec2> outline, glm::vec2& centre) {
  glm::vec2 low = outline.front(), high = outline.front();
  for (glm::vec2 p : outline) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // The floor avoids a division by zero for a flat outline. The centre goes through the same
  // mapping to keep its place: a five-tipped star spans y from -0.405 to 0.5, so its centre moves
  // from 0 to -0.053.
  glm::vec2 middle = (low + high) * 0.5f, size = glm::max(high - low, glm::vec2(1e-4f));
  for (glm::vec2& p : outline) p = (p - middle) / size;
  centre = (centre - middle) / size;
  return outline;
}

// The outline must run counter-clockwise with neighbouring points distinct, and `centre` must see
// each rim point in a straight line, or the fan of triangles would spill outside the outline.
void Prism(MeshWriter& out, const ToyModel& model, const std::vector<glm::vec2>& outline, glm::vec2 centre) {
  for (float z : {0.5f, -0.5f}) {
    glm::vec3 normal(0, 0, z > 0 ? 1 : -1);
    std::uint32_t middle = out.Add({centre, z}, normal, model.color);
    std::vector<std::uint32_t> rim;
    for (glm::vec2 p : outline) rim.push_back(out.Add({p, z}, normal, model.color));
    for (std::size_t i = 0; i < rim.size(); ++i) out.Triangle(middle, rim[i], rim[(i + 1) % rim.size()]);
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    glm::vec2 edge = b - a;
    glm::vec3 normal(edge.y, -edge.x, 0);  // outward for a counter-clockwise outline
    // Each wall has four vertices of its own, which keeps the edges sharp. The Add calls may be
    // evaluated in any order, as each returns its own index.
    out.Quad(out.Add({a, 0.5f}, normal, model.accent), out.Add({a, -0.5f}, normal, model.accent),
             out.Add({b, -0.5f}, normal, model.accent), out.Add({b, 0.5f}, normal, model.accent));
  }
}

void Star(MeshWriter& out, const ToyModel& model, int detail) {
  int tips = std::max(3, model.points);
  std::vector<glm::vec2> outline;
  // Outer and inner points alternate: 5 tips give 10 points 36° apart, the first straight up. The
  // rising angle yields the counter-clockwise order Prism needs.
  for (int i = 0; i < 2 * tips; ++i) {
    float angle = Pi / 2 + Pi * static_cast<float>(i) / static_cast<float>(tips);
    float radius = i % 2 == 0 ? 0.5f : 0.22f;
    outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  glm::vec2 centre(0.0f);
  outline = FitToUnitSquare(std::move(outline), centre);
  Prism(out, model, outline, centre);
}

void Heart(MeshWriter& out, const ToyModel& model, int detail) {
  int samples = detail == 1 ? 14 : 40;
  std::vector<glm::vec2> outline;
  for (int i = 0; i < samples; ++i) {
    float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(samples);
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back({-x, y});  // counter-clockwise
  }
  // The curve's origin lies inside the heart, below the notch at y = 13 - 5 - 2 - 1 = 5, so it can
  // serve as the centre of the fan.
  glm::vec2 centre(0.0f);
  outline = FitToUnitSquare(std::move(outline), centre);
  Prism(out, model, outline, centre);
}

// Shapes made at their real size, so their round parts stay round.

void Capsule(MeshWriter& out, const ToyModel& model, int detail) {
  float radius = std::min(model.size.x, model.size.z) / 2;
  // A size of (1, 2, 1) gives radius 0.5, half 1 and a straight part from -0.5 to 0.5. A model
  // lower than its diameter becomes a ball, with no straight part.
  float half = std::max(model.size.y / 2, radius);
  float straight = half - radius;
  int steps = detail == 1 ? 3 : 8;
  std::vector<ProfilePoint> points = Arc(0, -straight, radius, -Pi / 2, 0, steps);
  // The lower arc ends and the upper one begins at the same radius with the same level normal, so
  // the band between them is the straight wall. Its middle is at 0, which leaves it in the body
  // colour.
  for (const ProfilePoint& p : Arc(0, straight, radius, 0, Pi / 2, steps)) points.push_back(p);
  std::vector<Band> bands;
  AddBands(bands, points, [](float y) { return y > 0; });
  Revolve(out, bands, detail == 1 ? 10 : 28, model);
}

// Each face starts as a flat grid. A grid point is clamped into the inner box and pushed out from
// there by `radius`, which keeps the middle flat and rounds edges and corners. Neighbouring faces
// compute the same positions along their common edge, so the surface closes, yet the vertices stay
// separate and the lid's colour can end there.
void RoundedBox(MeshWriter& out, const ToyModel& model, int detail) {
  glm::vec3 half = model.size * 0.5f;
  float radius = std::clamp(model.rounding, 0.05f, 1.0f) * std::min({half.x, half.y, half.z});
  glm::vec3 inner = half - radius;
  // Face samples along one axis: dense over the rounded edge, sparse across the flat middle.
  auto samples = [&](float h, float in) {
    std::vector<float> s{-h};
    // Along an edge, offsets of 0.12, 0.4, 0.75 and 1 radius tilt the normal by about 7°, 22°, 37°
    // and 45°, which spreads the facets over the curve.
    if (detail > 1) s.insert(s.end(), {-(in + 0.75f * radius), -(in + 0.4f * radius), -(in + 0.12f * radius)});
    s.push_back(-in);
    if (detail > 1) s.push_back(0);
    s.push_back(in);
    if (detail > 1) s.insert(s.end(), {in + 0.12f * radius, in + 0.4f * radius, in + 0.75f * radius});
    s.push_back(h);
    return s;
  };
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::vector<float> us = samples(half[u], inner[u]), vs = samples(half[v], inner[v]);
    for (float side : {-1.0f, 1.0f}) {
      Color color = axis == 1 && side > 0 ? model.accent : model.color;
      std::vector<std::vector<std::uint32_t>> grid;
      for (float a : us) {
        auto& row = grid.emplace_back();
        for (float b : vs) {
          glm::vec3 q(0.0f);
          q[axis] = side * half[axis];
          q[u] = a;
          q[v] = b;
          glm::vec3 core = glm::clamp(q, -inner, inner);
          glm::vec3 beyond = q - core;
          glm::vec3 normal(0.0f);
          normal[axis] = side;
          // `beyond` is at least `radius` long, so the face's own normal remains only when the
          // radius is almost zero.
          if (glm::dot(beyond, beyond) > 1e-12f) normal = glm::normalize(beyond);
          row.push_back(out.Add(core + normal * radius, normal, color));
        }
      }
      for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        for (std::size_t j = 0; j + 1 < grid[i].size(); ++j) out.Quad(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
      }
    }
  }
}

// Stretches `mesh` by `scale`, keeping its normals normal.
void Stretch(Mesh& mesh, glm::vec3 scale) {
  for (auto& p : mesh.positions) p *= scale;
  // Dividing keeps a normal perpendicular to the stretched surface: at half height (0.707, 0.707)
  // becomes (0.447, 0.894). No part of `scale` may be zero.
  for (auto& n : mesh.normals) n = glm::normalize(n / scale);
}

}  // namespace

// The match is exact, case included. The map's keys are views of string literals, which live as
// long as the program.
std::optional<ToyShape> ParseToyShape(std::string_view name) {
  static const std::map<std::string_view, ToyShape> names{
      {"sphere", ToyShape::Sphere},   {"roundedBox", ToyShape::RoundedBox}, {"cylinder", ToyShape::Cylinder},
      {"cone", ToyShape::Cone},       {"torus", ToyShape::Torus},           {"capsule", ToyShape::Capsule},
      {"star", ToyShape::StarPrism}, {"heart", ToyShape::HeartPrism}};
  auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

Mesh BuildToySurface(const ToyModel& model, int detail) {
  Mesh mesh;
  MeshWriter out(mesh);
  glm::vec3 size = glm::max(model.size, glm::vec3(1e-3f));
  switch (model.shape) {
    case ToyShape::Sphere: Sphere(out, model, detail); break;
    case ToyShape::Cylinder: Cylinder(out, model, detail); break;
    case ToyShape::Cone: Cone(out, model, detail); break;
    case ToyShape::Torus: Torus(out, model, detail); break;
    case ToyShape::StarPrism: Star(out, model, detail); break;
    case ToyShape::HeartPrism: Heart(out, model, detail); break;
    case ToyShape::Capsule: {
      Capsule(out, model, detail);
      float diameter = std::min(size.x, size.z);
      // Capsule built a round section from the smaller of width and depth. A size of (1, 2, 1.5)
      // is then scaled by (1, 1, 1.5), leaving the height as built.
      Stretch(mesh, {size.x / diameter, 1, size.z / diameter});
      return mesh;
    }
    case ToyShape::RoundedBox: RoundedBox(out, model, detail); return mesh;
  }
  Stretch(mesh, size);
  return mesh;
}

ToyGeometry BuildToyGeometry(const ToyModel& model) {
  ToyGeometry geometry;
  geometry.mesh = std::make_shared<const Mesh>(BuildToySurface(model, 3));
  // Equal points once each: rings meet at poles and seams.
  std::map<std::tuple<long, long, long>, glm::vec3> distinct;
  // Keys are coordinates in steps of 0.0001, and the first point of each key is kept. A coarse
  // sphere of size 1 writes 5 bands of 2 rings of 9, or 90 vertices, and leaves 4 rings of 8 and 2
  // poles, or 34 points.
  for (glm::vec3 p : BuildToySurface(model, 1).positions) {
    distinct.emplace(std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)), p);
  }
  for (const auto& [key, point] : distinct) geometry.hull.push_back(point);
  return geometry;
}

}  // namespace Vessik::Toys
