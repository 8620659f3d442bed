#pragma once
// A level's picture built by hand, for the renderer's tests (which need no
// game scene to draw many toys, a rack and an interface): a camera over the
// ground, a heap of toys of `kinds` kinds (`perKind` of each, meshes shared
// per kind), a slot rack with a few toys in it, a merge sparkle, and the
// head-up interface (counters, timer, pause and four power-up buttons).
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Vessik::Testing {

struct StandInLevel {
  int kinds = 40;
  int perKind = 3;
  unsigned seed = 7;
};

struct StandInLevelParts {
  Engine::SceneObject* camera = nullptr;
  Engine::SceneObject* canvas = nullptr;
  std::vector<Engine::SceneObject*> toys;      // on the board
  std::vector<Engine::SceneObject*> rackToys;  // in the rack
};

// Built into the active scene, on a screen of any size.
StandInLevelParts BuildStandInLevel(const StandInLevel& level = {});

}  // namespace Vessik::Testing
