/*
 * Checks that the moment of the last consumed life starts at the earliest date, and that a reset
 * sets it to the current time, announces it and stores it for the next launch.
 */
#include "economy/FreeLifeLog.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/Clock.h"

namespace Vessik::Economy {
namespace {

class FreeLifeLogTest : public Testing::StorageFixture {};

TEST_F(FreeLifeLogTest, FreshFileHoldsTheEarliestDateAndAResetIsStoredAndAnnounced) {
  auto& log = game().Assets().Add<FreeLifeLog>("FreeLifeLog");
  EXPECT_EQ(log.LastLifeConsumedDateTime(), Engine::DateTime::MinValue());
  int changed = 0;
  Engine::Object listener;
  auto connection = log.LifeConsumeDateTimeChange.Subscribe(listener, [&] { ++changed; });
  log.ResetLastLifeConsumedDateTime();
  auto now = Engine::Clock::NowUtc();
  EXPECT_EQ(changed, 1);

  // Moving the clock makes the stored moment differ from the time of the relaunch, so a log that
  // simply took the current time would fail.
  test.MoveClock(90);
  Relaunch();
  struct Listening : FreeLifeLog {
    Listening() : connection(LifeConsumeDateTimeChange.Subscribe(*this, [this] { ++heard; })) {}
    int heard = 0;
    Engine::Connection connection;
  };
  auto& loaded = game().Assets().Add<Listening>("FreeLifeLog");
  EXPECT_EQ(loaded.LastLifeConsumedDateTime(), now);
  // Loading a stored date does raise the event once, heard because the listener is subscribed in
  // the constructor.
  EXPECT_EQ(loaded.heard, 1);
}

}  // namespace
}  // namespace Vessik::Economy
