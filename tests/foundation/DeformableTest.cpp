/*
 * Feeds Deformable hand-made collisions and reads the dents back from the mesh. The fixture gives
 * the renderer and the collider the same three vertices before it adds Deformable, and keeps a
 * pointer to the original mesh so that a test can tell the shared mesh from the dented copy. Hit
 * calls OnCollisionEntered directly, so the result does not depend on a physics step.
 */
#include "foundation/Deformable.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

using Engine::Physics::Collision;
using Engine::Render::Mesh;

class DeformableTest : public ::testing::Test {
 protected:
  DeformableTest() {
    auto& object = Engine::SceneObject::Create("Can");
    auto mesh = std::make_shared<Mesh>();
    // The vertices lie 0, 0.5 and 2 units from the contact in Hit, for a full dent, a partial one
    // and none.
    mesh->positions = {{0, 0, 0}, {0.5f, 0, 0}, {2, 0, 0}};
    mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh->indices = {0, 1, 2};
    shared = mesh;
    renderer = &object.Add<Engine::Render::MeshRenderer>();
    renderer->mesh = mesh;
    collider = &object.Add<Engine::Physics::MeshCollider>();
    collider->SetVertices(mesh->positions);
    deformable = &object.Add<Deformable>();
  }

  // A hit at the origin pushing out of the mesh's plane with `impulse`.
  void Hit(float impulse) {
    Collision collision;
    collision.contacts.push_back({{0, 0, 0}, {0, 0, 1}, 0, impulse});
    deformable->OnCollisionEntered(collision);
  }
  std::vector<float> Heights() const {
    std::vector<float> heights;
    for (auto& vertex : renderer->mesh->positions) heights.push_back(vertex.z);
    return heights;
  }

  Testing::TestGame test;
  std::shared_ptr<const Mesh> shared;
  Engine::Render::MeshRenderer* renderer = nullptr;
  Engine::Physics::MeshCollider* collider = nullptr;
  Deformable* deformable = nullptr;
};

TEST_F(DeformableTest, AHitDentsTheNearVerticesByImpulseAndReachIntoAMeshOfItsOwn) {
  Hit(3);
  // The dent fades with distance: 3 at the contact, 3 x (1 - 0.5) = 1.5 half a unit away.
  EXPECT_EQ(Heights(), (std::vector<float>{3, 1.5f, 0}));
  EXPECT_EQ(collider->Vertices()[0].z, 3);
  EXPECT_EQ(shared->positions[0].z, 0);  // the shared mesh is left alone
  EXPECT_NE(renderer->mesh->normals[0], glm::vec3(0, 0, 1));
}

TEST_F(DeformableTest, DentsAddUpBelowAndAboveTheMinimumImpulse) {
  Hit(0.5f);
  EXPECT_FLOAT_EQ(Heights()[0], 0.5f);
  Hit(0.5f);  // below the minimum: from the mesh as it stands, the vertex now 0.5 away
  EXPECT_FLOAT_EQ(Heights()[0], 0.75f);
  Hit(2);  // at the minimum: from the previous dent, 0.75 away
  // 0.75 + 2 x (1 - 0.75) = 1.25.
  EXPECT_FLOAT_EQ(Heights()[0], 1.25f);
  EXPECT_EQ(Heights()[2], 0);
}

TEST_F(DeformableTest, QuittingPutsBackTheVerticesOfTheLastCollision) {
  Hit(3);
  Hit(2);
  test.game().Quit();
  // These are the heights the first hit left, not the flat mesh of the fixture.
  EXPECT_EQ(Heights(), (std::vector<float>{3, 1.5f, 0}));
  EXPECT_EQ(collider->Vertices()[0].z, 3);
}

}  // namespace
}  // namespace Vessik::Core
