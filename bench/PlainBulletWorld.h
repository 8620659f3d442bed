/*
 * Sets up Bullet's collision and dynamics parts with gravity along negative y, and leaves stepping
 * to the caller through World(). Bullet holds plain pointers to what it is given, so the vectors
 * here keep those objects alive. A body's shape has to be handed to Keep separately, since AddBody
 * takes over only the body.
 */
#pragma once
// A bare Bullet world that the benchmarks measure our physics layer against.
// It owns the shapes, static boxes and bodies put into it.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Vessik::Bench {

class PlainBulletWorld {
 public:
  PlainBulletWorld() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(btVector3(0, -9.81f, 0));
  }
  // The vectors are declared after the world and so are destroyed before it; removing their
  // objects first leaves it no dangling pointers.
  ~PlainBulletWorld() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
    for (auto& box : statics) world.removeCollisionObject(box.get());
  }
  PlainBulletWorld(const PlainBulletWorld&) = delete;
  PlainBulletWorld& operator=(const PlainBulletWorld&) = delete;

  template <typename Shape>
  Shape& Keep(std::unique_ptr<Shape> shape) {
    // Taken before the move. The shape stays at its heap address when the vector grows, so the
    // reference remains good.
    Shape& kept = *shape;
    shapes.push_back(std::move(shape));
    return kept;
  }
  // A static box of the given half extents at `pose`.
  btCollisionObject& AddStaticBox(const btVector3& halfExtents, const btTransform& pose) {
    auto box = std::make_unique<btCollisionObject>();
    box->setCollisionShape(&Keep(std::make_unique<btBoxShape>(halfExtents)));
    box->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    box->setWorldTransform(pose);
    world.addCollisionObject(box.get());
    statics.push_back(std::move(box));
    return *statics.back();
  }
  void AddBody(std::unique_ptr<btRigidBody> body) {
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
  }

  btDiscreteDynamicsWorld& World() { return world; }
  const std::vector<std::unique_ptr<btRigidBody>>& Bodies() const { return bodies; }

 private:
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  // Declared before the objects that use them, so shapes are destroyed last of the three vectors.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

}  // namespace Vessik::Bench
