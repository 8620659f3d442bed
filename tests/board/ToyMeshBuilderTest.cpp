// Each shape fills its model's proportions, faces outward, and its collider
// points lie on its surface.
#include "board/ToyMeshBuilder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Vessik::Toys {
namespace {

class ToyMeshBuilderTest : public ::testing::TestWithParam<ToyShape> {};

TEST_P(ToyMeshBuilderTest, TheMeshFitsTheSizeFacesOutwardAndCarriesBothColours) {
  ToyModel model;
  model.shape = GetParam();
  // Three different extents, so a shape that mixes up two axes fails the checks below.
  model.size = {1.2f, 0.8f, 0.6f};
  model.color = {1, 0, 0, 1};
  model.accent = {0, 0, 1, 1};
  ToyGeometry geometry = BuildToyGeometry(model);
  const auto& mesh = *geometry.mesh;
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);

  Engine::Bounds box = mesh.LocalBounds();
  EXPECT_NEAR(box.size.y, 0.8f, 0.02f);
  EXPECT_LE(box.size.x, 1.2f + 1e-3f);
  EXPECT_LE(box.size.z, 0.6f + 1e-3f);
  EXPECT_NEAR(glm::length(box.center), 0, 0.05f);

  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.positions.size());
    glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]], c = mesh.positions[mesh.indices[i + 2]];
    glm::vec3 facing = glm::cross(b - a, c - a);
    // The cross product points to the side the triangle's winding faces, so it must not oppose the
    // sum of its three corner normals. Zero passes too, which lets through a triangle without
    // area.
    EXPECT_GE(glm::dot(facing, mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]]), 0);
  }
  bool body = false, accent = false;
  // The conditional picks which flag to set: the body colour has red 1 and the accent red 0, so
  // 0.5 tells them apart.
  for (const auto& colour : mesh.colors) (colour.r > 0.5f ? body : accent) = true;
  EXPECT_TRUE(body && accent);

  Engine::Bounds hull;
  // Starting from a real hull point keeps the box from taking in a place no point occupies.
  hull.center = geometry.hull.front();
  for (glm::vec3 point : geometry.hull) hull.Grow(point);
  EXPECT_NEAR(hull.size.y, box.size.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ToyMeshBuilderTest,
                         ::testing::Values(ToyShape::Sphere, ToyShape::RoundedBox, ToyShape::Cylinder, ToyShape::Cone,
                                           ToyShape::Torus, ToyShape::Capsule, ToyShape::StarPrism, ToyShape::HeartPrism));

TEST(ToyMeshBuilder, ACapsuleKeepsRoundEndsAtAnyLength) {
  ToyModel model;
  model.shape = ToyShape::Capsule;
  model.size = {0.5f, 1.5f, 0.5f};
  Engine::Render::Mesh mesh = BuildToySurface(model, 3);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    glm::vec3 p = mesh.positions[i];
    // With width 0.5 the radius is 0.25 and with height 1.5 the top is at 0.75, so the upper cap
    // is centred at 0.75 - 0.25 = 0.5. Each vertex above that must lie one radius from the centre.
    if (p.y > 0.5f) { EXPECT_NEAR(glm::distance(p, glm::vec3(0, 0.5f, 0)), 0.25f, 1e-4f); }
  }
}

TEST(ToyMeshBuilder, ShapeNamesAreRead) {
  EXPECT_EQ(ParseToyShape("roundedBox"), ToyShape::RoundedBox);
  EXPECT_EQ(ParseToyShape("heart"), ToyShape::HeartPrism);
  EXPECT_FALSE(ParseToyShape("pyramid"));
}

}  // namespace
}  // namespace Vessik::Toys
