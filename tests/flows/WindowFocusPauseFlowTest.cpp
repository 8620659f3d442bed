// A level in the window when the window loses its focus or is minimised,
// its events reaching the game as the window sends them: the game stands
// still (the countdown, the board, game time) until the window is back, the
// board is saved as on a focus loss, and the lives still come back by the
// wall clock meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "InLevelFixture.h"
#include "economy/LifeManager.h"
#include "economy/Resource.h"
#include "foundation/SaveDataLogger.h"
#include "platform/input/WindowEvent.h"
#include "platform/input/WindowInput.h"

namespace Vessik::Testing {
namespace {

using Kind = Engine::WindowEvent::Kind;

struct WindowAway {
  const char* name;
  std::vector<Kind> leave;
  std::vector<Kind> back;
};

class WindowFocusPauseFlowTest : public InLevelFixture {
 protected:
  void Send(Engine::WindowInput& window, const std::vector<Kind>& kinds) {
    for (Kind kind : kinds) {
      Engine::WindowEvent event;
      event.kind = kind;
      window.Apply(event);
      harness->StepFrames(1);
    }
  }
};

TEST_F(WindowFocusPauseFlowTest, AWindowAwayHoldsTheLevelUntilItIsBackWhileTheLivesCountOn) {
  const std::vector<WindowAway> cases = {
      {"focus lost", {Kind::FocusLost}, {Kind::FocusGained}},
      {"minimised", {Kind::FocusLost, Kind::Paused}, {Kind::Resumed, Kind::FocusGained}},
      {"minimised, focus kept", {Kind::Paused}, {Kind::Resumed}},
      {"focus back before the window", {Kind::FocusLost, Kind::Paused}, {Kind::FocusGained, Kind::Resumed}},
  };
  for (const auto& away : cases) {
    SCOPED_TRACE(away.name);
    Start(2);
    Play();
    Engine::WindowInput window(game());
    auto& lives = Asset<Economy::Resource>("Lives");
    lives.SetAmount(lives.Maximum() - 2);
    harness->StepSeconds(1.1);
    int left = Timer().LevelTime();
    double gameTime = Engine::Time::GameTimePrecise();

    Send(window, away.leave);
    if (away.leave.front() == Kind::FocusLost) {
      EXPECT_TRUE(Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData()) << "saved as on a focus loss";
    }
    harness->MoveClock(Economy::LifeManager::Instance()->FreeLifeInterval() + 1);
    harness->StepSeconds(30);
    EXPECT_EQ(Timer().LevelTime(), left);
    EXPECT_NEAR(Engine::Time::GameTimePrecise(), gameTime, 0.1);
    EXPECT_EQ(lives.Amount(), lives.Maximum() - 1) << "a life came back by the wall clock";
    Send(window, {away.back.front()});
    harness->StepSeconds(2.1);
    if (away.back.size() > 1) {
      EXPECT_EQ(Timer().LevelTime(), left) << "only half back";
    }

    Send(window, std::vector<Kind>(away.back.begin() + 1, away.back.end()));
    harness->StepSeconds(2.1);
    EXPECT_LE(Timer().LevelTime(), left - 2) << "the countdown runs again";
    int inRack = RackCount();
    ASSERT_TRUE(SendOne(Toys::ToyPool::Instance()->Kinds().front().first));
    EXPECT_EQ(RackCount(), inRack + 1);
  }
}

}  // namespace
}  // namespace Vessik::Testing
