// One physics step of 150 toy-sized boxes resting in a walled box: through
// our physics layer (components, transforms, contact delivery) and through a
// plain Bullet world holding the same bodies, stepped directly. The
// StepOverhead case steps both side by side and reports the ratio. Last, the
// cost of bringing many new bodies in at once.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "PlainBulletWorld.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using namespace Vessik::Engine;

constexpr int BodyCount = 150;
constexpr float ToySize = 0.5f;
constexpr float StepSeconds = 0.02f;
constexpr int SettlingSteps = 300;  // 6 s of game time

struct Slab {
  glm::vec3 center, size;
};

// A 4 × 4 floor with walls 3 high around it.
std::vector<Slab> WalledBox() {
  return {{{0, -0.25f, 0}, {5, 0.5f, 5}},
          {{-2.25f, 1.5f, 0}, {0.5f, 3, 5}},
          {{2.25f, 1.5f, 0}, {0.5f, 3, 5}},
          {{0, 1.5f, -2.25f}, {5, 3, 0.5f}},
          {{0, 1.5f, 2.25f}, {5, 3, 0.5f}}};
}

// Five by five toys a layer, six layers, a little apart.
glm::vec3 ToyStart(int i) {
  int column = i % 5, row = (i / 5) % 5, layer = i / 25;
  return {-1.4f + 0.7f * column, 0.3f + 0.6f * layer, -1.4f + 0.7f * row};
}

float Damping(float drag) { return 1.0f - std::pow(1.0f + drag * StepSeconds, -1.0f / StepSeconds); }

class LayerScene {
 public:
  LayerScene() : game(Options()) {
    for (const Slab& slab : WalledBox()) {
      auto& wall = SceneObject::Create("Wall");
      wall.transform().SetPosition(slab.center);
      wall.Add<Physics::BoxCollider>().size = slab.size;
    }
    for (int i = 0; i < BodyCount; ++i) {
      auto& toy = SceneObject::Create("Toy");
      toy.transform().SetPosition(ToyStart(i));
      toy.Add<Physics::BoxCollider>().size = glm::vec3(ToySize);
      toy.Add<Physics::RigidBody>();
    }
    world = &game.Module<Physics::PhysicsWorld>();
    for (int i = 0; i < SettlingSteps; ++i) world->Step();
  }

  void Step() { world->Step(); }

 private:
  static GameOptions Options() {
    GameOptions options;
    options.headless = true;
    return options;
  }

  Game game;
  Physics::PhysicsWorld* world = nullptr;
};

class BulletScene {
 public:
  BulletScene() {
    for (const Slab& slab : WalledBox()) {
      plain.AddStaticBox(btVector3(slab.size.x, slab.size.y, slab.size.z) * 0.5f,
                         btTransform(btQuaternion::getIdentity(), btVector3(slab.center.x, slab.center.y, slab.center.z)));
    }
    auto& toyShape = plain.Keep(std::make_unique<btBoxShape>(btVector3(1, 1, 1) * ToySize * 0.5f));
    toyShape.setMargin(0.04f);
    btVector3 inertia;
    toyShape.calculateLocalInertia(1, inertia);
    for (int i = 0; i < BodyCount; ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &toyShape, inertia);
      auto toy = std::make_unique<btRigidBody>(info);
      glm::vec3 at = ToyStart(i);
      toy->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      toy->setSleepingThresholds(0.1f, 0.1f);
      toy->setDamping(0, Damping(0.05f));
      plain.AddBody(std::move(toy));
    }
    for (int i = 0; i < SettlingSteps; ++i) Step();
  }

  void Step() { plain.World().stepSimulation(StepSeconds, 0, StepSeconds); }

 private:
  Vessik::Bench::PlainBulletWorld plain;
};

void LayerStep(benchmark::State& state) {
  LayerScene scene;
  for (auto _ : state) scene.Step();
}
BENCHMARK(LayerStep)->Unit(benchmark::kMicrosecond);

void PlainBulletStep(benchmark::State& state) {
  BulletScene scene;
  for (auto _ : state) scene.Step();
}
BENCHMARK(PlainBulletStep)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn; ratio = the layer's step time / Bullet's.
void StepOverhead(benchmark::State& state) {
  LayerScene layer;
  BulletScene bullet;
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> layerTime{0}, bulletTime{0};
  for (auto _ : state) {
    auto start = Clock::now();
    layer.Step();
    auto middle = Clock::now();
    bullet.Step();
    auto end = Clock::now();
    layerTime += middle - start;
    bulletTime += end - middle;
  }
  double steps = static_cast<double>(state.iterations());
  state.counters["layer_us"] = layerTime.count() * 1e6 / steps;
  state.counters["bullet_us"] = bulletTime.count() * 1e6 / steps;
  state.counters["ratio"] = bulletTime.count() > 0 ? layerTime.count() / bulletTime.count() : 0;
}
BENCHMARK(StepOverhead)->Unit(benchmark::kMicrosecond);

}  // namespace

// Bodies made in one frame, far apart, and brought into the world by one step:
// the time should grow with the count, not its square.
void CreateBodiesInOneStep(benchmark::State& state) {
  auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    GameOptions options;
    auto game = std::make_unique<Game>(options);
    auto& world = game->Module<Physics::PhysicsWorld>();
    for (int i = 0; i < count; ++i) {
      auto& toy = SceneObject::Create("Toy");
      toy.transform().SetPosition({3.0f * static_cast<float>(i % 100), 0, 3.0f * static_cast<float>(i / 100)});
      toy.Add<Physics::BoxCollider>().size = glm::vec3(ToySize);
      toy.Add<Physics::RigidBody>().SetUsesGravity(false);
    }
    state.ResumeTiming();
    world.Step();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}
BENCHMARK(CreateBodiesInOneStep)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
