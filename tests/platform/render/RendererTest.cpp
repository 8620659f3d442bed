// The parts of the renderer a headless run has: the null renderer, meshes
// and the lists of what the window would draw.
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Render {
namespace {

// Asking for the renderer twice must give the same object, hence the comparison of addresses. A
// refused screenshot returns false, leaves no file behind and logs exactly one warning.
TEST(NullRendererTest, AHeadlessRunDrawsNothingAndTakesNoScreenshot) {
  Testing::TestGame harness;
  auto& renderer = Renderer::Of(harness.game());
  EXPECT_FALSE(renderer.IsWindowed());
  EXPECT_EQ(&Renderer::Of(harness.game()), &renderer);
  auto file = harness.dataFolder() / "shot.png";
  EXPECT_FALSE(renderer.SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "headless"), 1);
}

TEST(MeshTest, BoundsAndShape) {
  Mesh mesh;
  // With no positions the size is zero, not the inverted box that an unguarded search for minimum
  // and maximum would leave.
  EXPECT_EQ(mesh.LocalBounds().size, glm::vec3(0));
  mesh.positions = {{-1, 0, 2}, {3, 1, 2}, {0, -2, 4}};
  mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  mesh.indices = {0, 1, 2};
  // Each axis is taken on its own, so a corner need not be a vertex: the minimum has its x from
  // the first position and its y from the third. The bounds were already asked for while the mesh
  // was empty, so they must follow the new positions.
  EXPECT_EQ(mesh.LocalBounds().min(), glm::vec3(-1, -2, 2));
  EXPECT_EQ(mesh.LocalBounds().max(), glm::vec3(3, 1, 4));
  EXPECT_TRUE(mesh.IsWellFormed());
  // Each copy breaks one rule: index 3 is one past the last of three vertices, two indices do not
  // make a triangle, and colours and normals must match the positions in number. Colours may also
  // be left out altogether, as the well-formed mesh does.
  Mesh badIndex = mesh;
  badIndex.indices = {0, 1, 3};
  Mesh partTriangle = mesh;
  partTriangle.indices = {0, 1};
  Mesh fewColours = mesh;
  fewColours.colors = {Color::White()};
  Mesh fewNormals = mesh;
  fewNormals.normals.pop_back();
  for (const Mesh* bad : {&badIndex, &partTriangle, &fewColours, &fewNormals}) EXPECT_FALSE(bad->IsWellFormed());
}

TEST(RenderRegistryTest, MeshRenderersAndLightsAreListedWhileEnabledInTheOrderTheyJoined) {
  Testing::TestGame harness;
  auto& first = SceneObject::Create("First").Add<MeshRenderer>();
  auto& second = SceneObject::Create("Second").Add<MeshRenderer>();
  auto& light = SceneObject::Create("Light").Add<DirectionalLight>();
  auto& renderers = Registry<MeshRenderer>::Current();
  EXPECT_EQ(renderers.All(), (std::vector<MeshRenderer*>{&first, &second}));
  EXPECT_EQ(Registry<DirectionalLight>::Current().All(), (std::vector<DirectionalLight*>{&light}));

  // A component leaves the list when it is disabled itself or when its owner is made inactive;
  // both ways are tried here.
  first.SetEnabled(false);
  second.Owner().SetActive(false);
  light.SetEnabled(false);
  EXPECT_TRUE(renderers.All().empty());
  EXPECT_TRUE(Registry<DirectionalLight>::Current().All().empty());

  // Coming back counts as joining anew, so switching them on in reverse order puts second ahead of
  // first.
  second.Owner().SetActive(true);
  first.SetEnabled(true);
  EXPECT_EQ(renderers.All(), (std::vector<MeshRenderer*>{&second, &first}));
  // No frame is stepped before the check, so the destroyed object must leave the list at once.
  Destroy(second.Owner());
  EXPECT_EQ(renderers.All(), (std::vector<MeshRenderer*>{&first}));
}

}  // namespace
}  // namespace Vessik::Engine::Render
