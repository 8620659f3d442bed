// A headless frame of a Tavolin level of 40 kinds (120 toys), reached as a
// player reaches it (the game's start, the menu's play, the booster popup's
// play), settling after the spawn and then at rest, with every component the
// game's scenes hold, beside a plain Bullet world stepping the same bodies
// (the same hulls, masses, damping, sleep and continuous-collision settings,
// the same walls) from the same poses and velocities, frame for frame, in
// one run. Reported per run:
//   toys                         toys on the board
//   layer_us, bullet_us, ratio   mean frame cost while both heaps settle
//                                (frames before either sleeps; the two
//                                drift apart, so one may settle sooner)
//   layer_sleep_s, bullet_sleep_s  game seconds from the level's arming
//                                until every toy sleeps (-1: not within 20 s)
//   layer_asleep_us, bullet_asleep_us, asleep_ratio  mean frame cost once
//                                every toy sleeps
// for the toys' chosen sleep settings (Bullet's defaults, 0.8 and 1.0) and
// for the layer's former ones (0.1 and 0.1); and
// the same level with a trigger zone over the middle of the board holding
// about 40 toys with a stay handler (trigger_share: the trigger's part of
// the frame, against the run without it).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "PlainBulletWorld.h"
#include "board/ToyPhysics.h"
#include "board/ToyPool.h"
#include "level/DifficultyPatternData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameSetup.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace {

using namespace Vessik;
using Clock = std::chrono::steady_clock;

constexpr double FrameSeconds = Engine::Game::HeadlessFrameSeconds;
constexpr float StepSeconds = Engine::FrameClock::PhysicsStepSeconds;
constexpr int SettleFrameLimit = 20 * 60;
constexpr int AsleepFrames = 120;

struct SleepSettings {
  float linear, angular;
};
constexpr SleepSettings Chosen{Toys::ToyPhysics::LinearSleepThreshold, Toys::ToyPhysics::AngularSleepThreshold};
constexpr SleepSettings Former{0.1f, 0.1f};
// The plain world is set as the layer sets its own: bounds only for what
// moves, static objects filed as asleep.

float Damping(float drag) { return drag <= 0 ? 0 : 1.0f - std::pow(1.0f + drag * StepSeconds, -1.0f / StepSeconds); }
btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }

class StayCounter : public Engine::Component, public Engine::Physics::TriggerListener {
 public:
  void OnTriggerStaying(Engine::Physics::Collider&) override { ++stays; }
  long stays = 0;
};

// The level as a player reaches it, headless.
class Level {
 public:
  Level(SleepSettings sleep, bool trigger)
      : folder(std::filesystem::temp_directory_path() / ("vessik-board-bench-" + std::to_string(std::random_device{}()))) {
    auto options = Scenes::MakeOptions("tavolin", folder);
    options.seed = 11;
    options.durableWrites = false;
    options.loopbackOnly = true;
    options.simulatedClockStart = Engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0, Engine::DateTimeKind::Utc);
    game = std::make_unique<Engine::Game>(options);
    Engine::Screen::State().SetSize(1080, 1920);
    Scenes::StartGame(*game);
    // Every level past the first ones is one of 40 kinds, with time to spare.
    game->Assets().Get<Levels::DifficultyPatternData>("DifficultyPatternData")
        .Init(R"({"difficultyPattern":[]})", R"({"difficultyPattern":[{"objectCount":40,"time":900}]})");
    game->Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(TheLevel);
    Require(StepUntil([&] { return TakesThePointer("PlayButton"); }), "the menu never became interactive");
    Tap("PlayButton");
    Require(StepUntil([&] {
              auto* panel = Find("PowerUpChoicePopupPreGamePanel");
              return panel && panel->transform().LocalScale().x >= 1 && TakesThePointer("PowerUpChoicePopupPreGamePlay");
            }),
            "the booster popup never opened");
    Tap("PowerUpChoicePopupPreGamePlay");
    Require(StepUntil([&] {
              ApplySleep(sleep);
              return Armed();
            }),
            "the level never armed");
    ApplySleep(sleep);
    if (trigger) {
      Engine::Scene* board = game->Scenes().FindByName("gameTavolin");
      Require(board != nullptr, "the board scene is not loaded");
      auto& zone = board->CreateObject("Zone");
      zone.transform().SetPosition({0, 1.5f, 5});
      auto& box = zone.Add<Engine::Physics::BoxCollider>();
      box.size = {8, 3, 1.6f};
      box.isTrigger = true;
      stays = &zone.Add<StayCounter>();
    }
  }
  ~Level() {
    game.reset();
    std::filesystem::remove_all(folder);
  }

  std::vector<Engine::SceneObject*> Toys() const {
    std::vector<Engine::SceneObject*> toys;
    for (const auto& [id, list] : Toys::ToyPool::Instance()->Kinds()) {
      for (const auto& toy : list) toys.push_back(toy.Get());
    }
    return toys;
  }
  bool AllAsleep() const {
    for (auto* toy : Toys()) {
      if (!toy->Get<Engine::Physics::RigidBody>()->IsSleeping()) return false;
    }
    return true;
  }
  void Step() { game->Step(); }
  long Stays() const { return stays ? stays->stays : 0; }
  Engine::Game& Game() { return *game; }

 private:
  static constexpr int TheLevel = 20;
  static constexpr int FrameLimit = 6000;
  static constexpr int TapFinger = 0;

  static void Require(bool holds, const char* failure) {
    if (!holds) throw std::runtime_error(failure);
  }
  template <typename Condition>
  bool StepUntil(Condition done) {
    for (int frames = 0; !done(); ++frames) {
      if (frames >= FrameLimit) return false;
      game->Step();
    }
    return true;
  }
  Engine::SceneObject* Find(std::string_view name) const {
    for (Engine::Scene* scene : game->Scenes().LoadedScenes()) {
      for (const auto& object : scene->Objects()) {
        if (object->IsAlive() && object->Name() == name) return object.get();
      }
    }
    return nullptr;
  }
  static glm::vec2 Centre(const Engine::SceneObject& object) {
    auto corners = Engine::Widgets::RectTransform::Of(object.transform())->WorldCorners();
    return glm::vec2(corners[0] + corners[2]) / 2.0f;
  }
  // The named element is the top pointer hit at its centre.
  bool TakesThePointer(std::string_view name) const {
    Engine::SceneObject* object = Find(name);
    if (!object) return false;
    Engine::PointerEvent probe;
    probe.position = Centre(*object);
    std::vector<Engine::PointerHit> hits;
    Engine::PointerRouter::Current().HitsAt(probe, hits);
    return !hits.empty() && hits.front().object == object;
  }
  // A finger, as on a phone: once lifted, nothing follows a pointer.
  void Tap(std::string_view name) {
    auto& device = Engine::PlayerInput::State();
    device.SetTouch(TapFinger, Centre(*Find(name)));
    game->Step();
    device.ReleaseTouch(TapFinger);
    game->Step();
  }
  // Toys on the board and no touch blocker over it: the player can play.
  bool Armed() const {
    auto* pool = Toys::ToyPool::Instance();
    auto* popups = UI::PopupManager::Instance();
    if (!pool || pool->Kinds().empty() || !popups) return false;
    auto* blocker = popups->GetPopupController(&game->Assets().Get<UI::Popup>("DisableTouchPanel"));
    return blocker && !blocker->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  void ApplySleep(SleepSettings sleep) {
    if (!Toys::ToyPool::Instance()) return;
    for (auto* toy : Toys()) {
      auto* body = toy->Get<Engine::Physics::RigidBody>();
      if (body->LinearSleepThreshold() != sleep.linear) body->SetSleepThresholds(sleep.linear, sleep.angular);
    }
  }

  std::filesystem::path folder;
  std::unique_ptr<Engine::Game> game;
  StayCounter* stays = nullptr;
};

// The same bodies in a bare Bullet world.
class PlainBullet {
 public:
  PlainBullet(Level& level, SleepSettings sleep) {
    plain.World().setForceUpdateAllAabbs(false);
    int toysLayer = Engine::Physics::LayerMask::LayerNamed("Toys");
    for (Engine::Scene* scene : level.Game().Scenes().LoadedScenes()) {
      for (const auto& object : scene->Objects()) {
        auto* box = object->Get<Engine::Physics::BoxCollider>();
        if (!box || box->isTrigger || object->Layer() == Engine::Physics::LayerMask::LayerNamed("Drag")) continue;
        glm::vec3 scale = glm::abs(object->transform().WorldScale());
        glm::quat r = object->transform().Rotation();
        plain.AddStaticBox(Bt(box->size * scale * 0.5f),
                           btTransform(btQuaternion(r.x, r.y, r.z, r.w), Bt(object->transform().PointToWorld(box->center))))
            .setActivationState(ISLAND_SLEEPING);
      }
    }
    for (auto* toy : level.Toys()) {
      if (toy->Layer() != toysLayer) continue;
      auto* mesh = toy->Get<Engine::Physics::MeshCollider>();
      auto* rigid = toy->Get<Engine::Physics::RigidBody>();
      glm::vec3 scale = glm::abs(toy->transform().WorldScale());
      auto hull = std::make_unique<btConvexHullShape>();
      for (glm::vec3 p : mesh->Vertices()) hull->addPoint(Bt(p * scale), false);
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      btVector3 inertia;
      hull->calculateLocalInertia(rigid->Mass(), inertia);
      btRigidBody::btRigidBodyConstructionInfo info(rigid->Mass(), nullptr, hull.get(), inertia);
      auto body = std::make_unique<btRigidBody>(info);
      glm::quat r = toy->transform().Rotation();
      body->setWorldTransform(btTransform(btQuaternion(r.x, r.y, r.z, r.w), Bt(toy->transform().Position())));
      body->setLinearVelocity(Bt(rigid->Velocity()));
      body->setAngularVelocity(Bt(rigid->AngularVelocity()));
      body->setSleepingThresholds(sleep.linear, sleep.angular);
      body->setDamping(Damping(rigid->LinearDrag()), Damping(rigid->AngularDrag()));
      if (rigid->ContinuousCollision()) {
        btVector3 low, high;
        hull->getAabb(btTransform::getIdentity(), low, high);
        btVector3 size = high - low;
        float smallest = std::max(1e-3f, static_cast<float>(std::min({size.x(), size.y(), size.z()})));
        body->setCcdMotionThreshold(0.5f * smallest);
        body->setCcdSweptSphereRadius(0.4f * smallest);
      }
      plain.Keep(std::move(hull));
      plain.AddBody(std::move(body));
    }
  }
  void Step() { plain.World().stepSimulation(static_cast<btScalar>(FrameSeconds), 1, StepSeconds); }
  bool AllAsleep() const {
    for (const auto& toy : plain.Bodies()) {
      if (toy->getActivationState() != ISLAND_SLEEPING) return false;
    }
    return true;
  }

 private:
  Vessik::Bench::PlainBulletWorld plain;
};

struct Figures {
  double layerSettle = 0, bulletSettle = 0;  // seconds of wall time while both settle
  int settleFrames = 0;
  double layerSleep = -1, bulletSleep = -1;  // game seconds until all sleep
  double layerAsleep = 0, bulletAsleep = 0;  // seconds of wall time over AsleepFrames
  int toys = 0;
};

template <typename F>
double Timed(F&& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Figures Settle(SleepSettings sleep, bool trigger, long* stays = nullptr) {
  Level level(sleep, trigger);
  PlainBullet bullet(level, sleep);
  Figures figures;
  figures.toys = static_cast<int>(level.Toys().size());
  for (int frame = 1; frame <= SettleFrameLimit && (figures.layerSleep < 0 || figures.bulletSleep < 0); ++frame) {
    double layerTime = Timed([&] { level.Step(); });
    double bulletTime = Timed([&] { bullet.Step(); });
    if (figures.layerSleep < 0 && figures.bulletSleep < 0) {
      figures.layerSettle += layerTime;
      figures.bulletSettle += bulletTime;
      ++figures.settleFrames;
    }
    if (figures.layerSleep < 0 && level.AllAsleep()) figures.layerSleep = frame * FrameSeconds;
    if (figures.bulletSleep < 0 && bullet.AllAsleep()) figures.bulletSleep = frame * FrameSeconds;
  }
  for (int frame = 0; frame < AsleepFrames; ++frame) {
    figures.layerAsleep += Timed([&] { level.Step(); });
    figures.bulletAsleep += Timed([&] { bullet.Step(); });
  }
  if (stays) *stays = level.Stays();
  return figures;
}

void Report(benchmark::State& state, const Figures& f) {
  state.counters["layer_us"] = f.layerSettle * 1e6 / f.settleFrames;
  state.counters["bullet_us"] = f.bulletSettle * 1e6 / f.settleFrames;
  state.counters["ratio"] = f.bulletSettle > 0 ? f.layerSettle / f.bulletSettle : 0;
  state.counters["layer_sleep_s"] = f.layerSleep;
  state.counters["bullet_sleep_s"] = f.bulletSleep;
  state.counters["layer_asleep_us"] = f.layerAsleep * 1e6 / AsleepFrames;
  state.counters["bullet_asleep_us"] = f.bulletAsleep * 1e6 / AsleepFrames;
  state.counters["asleep_ratio"] = f.bulletAsleep > 0 ? f.layerAsleep / f.bulletAsleep : 0;
  state.counters["toys"] = f.toys;
}

void SettlingLevel(benchmark::State& state, SleepSettings sleep) {
  Figures figures;
  for (auto _ : state) figures = Settle(sleep, false);
  Report(state, figures);
}
BENCHMARK_CAPTURE(SettlingLevel, chosen_bullet_defaults, Chosen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SettlingLevel, former_tenth, Former)->Iterations(1)->Unit(benchmark::kMillisecond);

void SettlingLevelWithTriggerZone(benchmark::State& state) {
  Figures with, without;
  long stays = 0;
  for (auto _ : state) {
    without = Settle(Chosen, false);
    with = Settle(Chosen, true, &stays);
  }
  Report(state, with);
  double perFrameWith = with.layerSettle / with.settleFrames, perFrameWithout = without.layerSettle / without.settleFrames;
  state.counters["trigger_share"] = perFrameWithout > 0 ? (perFrameWith - perFrameWithout) / perFrameWithout : 0;
  state.counters["asleep_trigger_share"] =
      without.layerAsleep > 0 ? (with.layerAsleep - without.layerAsleep) / without.layerAsleep : 0;
  state.counters["stays_per_step"] = static_cast<double>(stays) / ((with.settleFrames + AsleepFrames) * FrameSeconds / StepSeconds);
}
BENCHMARK(SettlingLevelWithTriggerZone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
