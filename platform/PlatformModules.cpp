/*
 * Asks the game for each platform module once, in the order their work in a frame phase is to
 * follow. A module's constructor may subscribe to a phase, as AssetAddressing does to the input
 * phase, so moving a line here can change which module works first.
 */
#include "platform/PlatformModules.h"

#include "platform/addressing/AssetAddressing.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerEvents.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/SaveWriter.h"
#include "platform/tween/TweenRunner.h"

namespace Vessik::Engine {

void MakePlatformModules(Game& game) {
  game.Module<ScreenState>();
  game.Module<InputState>();
  game.Module<Addressing::AssetAddressing>();
  game.Module<Physics::CollisionLayers>();
  game.Module<Physics::PhysicsWorld>();
  game.Module<PointerRouter>();
  game.Module<PointerPickers>();
  game.Module<Tweens::TweenRunner>();
  game.Module<Audio::AudioOutput>();
  game.Module<SaveWriter>();
}

}  // namespace Vessik::Engine
