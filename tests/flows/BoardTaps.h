#pragma once
// Playing a rack board by taps, as a finger would: where the camera sees a
// toy first. Every loop here is bounded, so a toy that a button covers fails
// the test instead of hanging it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "board/MatchObjects.h"
#include "board/ToyHolder.h"
#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "platform/engine/Camera.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "support/TestGame.h"

namespace Vessik::Testing::BoardTaps {

inline int LiveToys() {
  auto* pool = Toys::ToyPool::Instance();
  int count = 0;
  if (pool) {
    for (const auto& [id, toys] : pool->Kinds()) count += static_cast<int>(toys.size());
  }
  return count;
}

// The pair board has no rack: none.
inline int RackCount() {
  auto* rack = Tavolin::MatchObjects::Instance();
  return rack ? static_cast<int>(rack->GetTavolinObjectList().size()) : 0;
}

// A screen point at which the camera sees `toy` first, if any.
inline std::optional<glm::vec2> VisiblePoint(Engine::SceneObject& toy) {
  Engine::Camera* camera = Engine::Camera::Main();
  int toys = Engine::Physics::LayerMask::Of({"Toys"});
  for (glm::vec3 offset : {glm::vec3(0), glm::vec3(0.2f, 0, 0), glm::vec3(-0.2f, 0, 0), glm::vec3(0, 0, 0.2f),
                           glm::vec3(0, 0, -0.2f), glm::vec3(0, 0.3f, 0)}) {
    glm::vec2 screen(camera->WorldToScreen(toy.transform().Position() + offset));
    auto hit = Engine::Physics::CastRay(camera->RayThroughScreen(screen), Engine::Physics::Infinity, toys, false);
    if (hit && &hit->collider->Owner() == &toy) return screen;
  }
  return std::nullopt;
}

// A press and a release where the camera sees `toy` first; false when no point of it can be seen.
inline bool TapToy(TestGame& harness, Engine::SceneObject& toy) {
  auto screen = VisiblePoint(toy);
  if (!screen) return false;
  auto& input = Engine::PlayerInput::State();
  input.SetTouch(0, *screen);
  harness.StepFrames(1);
  input.ReleaseTouch(0);
  harness.StepFrames(1);
  return true;
}

// Sends one toy of a kind to the rack once the rack is still; false when none can be seen.
inline bool SendOne(TestGame& harness, const std::string& toyId) {
  harness.StepUntil([&] { return !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); });
  Toys::ToyPool::ToyList toys;
  Toys::ToyPool::Instance()->TryGetToyTransforms(toyId, toys);
  for (auto& toy : toys) {
    auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
    if (picker && !picker->isInSlot && TapToy(harness, *toy)) return true;
  }
  return false;
}

// Taps toys kind by kind until `kindsLeft` kinds are left, letting the board settle between tries.
inline void ClearKinds(TestGame& harness, std::size_t kindsLeft) {
  // Whether every toy of a kind still on the board can be seen: such kinds
  // go first and whole, so the rack does not fill with part kinds.
  auto allSeen = [](const Toys::ToyPool::ToyList& toys) {
    return std::all_of(toys.begin(), toys.end(), [](const auto& toy) {
      auto* picker = toy ? toy->template Get<Tavolin::ToyPicker>() : nullptr;
      return !picker || picker->isInSlot || VisiblePoint(*toy).has_value();
    });
  };
  for (int tries = 0; tries < 400; ++tries) {
    auto kinds = Toys::ToyPool::Instance()->Kinds();  // a copy: merges change the registry
    if (kinds.size() <= kindsLeft) break;
    bool sent = false;
    for (bool wholeKindsOnly : {true, false}) {
      for (const auto& [id, toys] : kinds) {
        if (sent || (wholeKindsOnly && !allSeen(toys))) continue;
        for (std::size_t taps = 0; taps < toys.size() && SendOne(harness, id); ++taps) sent = true;
      }
    }
    harness.StepSeconds(sent ? 0.2 : 0.5);
  }
}

// Taps until the board is empty.
inline void ClearTheBoard(TestGame& harness) {
  ClearKinds(harness, 0);
  harness.StepSeconds(1);
  ASSERT_EQ(LiveToys(), 0);
}

}  // namespace Vessik::Testing::BoardTaps
