/*
 * Builds a Game with default options and looks up six modules straight away. No frame has run and
 * nothing has asked for a module by then, so construction itself must create them; one made only
 * on first use would be found as null here.
 */
#include "platform/PlatformModules.h"

#include <gtest/gtest.h>

#include "platform/addressing/AssetAddressing.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Game.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenRunner.h"

namespace Vessik::Engine {
namespace {

TEST(PlatformModulesTest, EveryModuleThatWorksInAPhaseExistsBeforeAnythingAsks) {
  Game game(GameOptions{});
  EXPECT_NE(game.FindModule<InputState>(), nullptr);
  EXPECT_NE(game.FindModule<Addressing::AssetAddressing>(), nullptr);
  EXPECT_NE(game.FindModule<Physics::PhysicsWorld>(), nullptr);
  EXPECT_NE(game.FindModule<PointerRouter>(), nullptr);
  EXPECT_NE(game.FindModule<Tweens::TweenRunner>(), nullptr);
  EXPECT_NE(game.FindModule<Audio::AudioOutput>(), nullptr);
}

}  // namespace
}  // namespace Vessik::Engine
