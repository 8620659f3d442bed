/*
 * Reads the authored physics settings and applies them to the running game's layer table and
 * physics world.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/engine/Game.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/Physics.h"

namespace Vessik::Engine::Physics {

void PhysicsSettings::ReadFields(AssetFields& fields) {
  fields("layers", layers)("ignoredCollisions", ignoredCollisions)("gravity", gravity);
}

void PhysicsSettings::OnEnabled() {
  auto& table = Game::Current().Module<CollisionLayers>();
  // Names go in first because the pairs below are looked up by name; CollideAll precedes the loop
  // so it can not undo the pairs ignored there.
  if (!layers.empty()) table.SetNames(layers);
  table.CollideAll();
  for (const auto& pair : ignoredCollisions) {
    // A pair of the wrong size gets -1 and so takes the same error path as an unknown name.
    int a = pair.size() == 2 ? table.LayerNamed(pair[0]) : -1;
    int b = pair.size() == 2 ? table.LayerNamed(pair[1]) : -1;
    if (a < 0 || b < 0) {
      Log::Error("{}: an ignored collision must name two known layers; one entry is skipped", Name());
      continue;
    }
    table.IgnoreCollision(a, b);
  }
  if (gravity.size() == 3) {
    SetGravity({gravity[0], gravity[1], gravity[2]});
  } else {
    Log::Error("{}: gravity must have three numbers; the current gravity is kept", Name());
  }
}

}  // namespace Vessik::Engine::Physics
