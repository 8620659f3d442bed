/*
 * Pins down the notification message tables and the functions that pick from them at random. Each
 * test installs the notification service first, because that also adds the AppInfo and
 * NotificationContent assets. The tests then compare sizes and sample texts, change the display
 * name after it has been read, and draw often enough to meet every message.
 */
#include "social/NotificationContent.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/services/AppInfo.h"
#include "support/NotificationHarness.h"
#include "support/TestGame.h"

namespace Vessik::Notifications {
namespace {

TEST(NotificationContentTest, TheTablesHoldTheirMessagesWithTheDisplayNameInPlace) {
  Testing::TestGame test;
  Testing::InstallNotifications(test.game());
  const auto& common = NotificationContent::CommonMessages();
  const auto& gold = NotificationContent::GoldMessages();
  const auto& life = NotificationContent::LifeMessages();
  // The sizes are asserted before any indexing, which keeps common[20], gold[2] and life[2] within
  // range.
  ASSERT_EQ(common.size(), 21u);
  ASSERT_EQ(gold.size(), 4u);
  ASSERT_EQ(life.size(), 3u);
  EXPECT_EQ(common[0], (NotificationMessage{"The war started! 👑👑", "Join the battle to earn hundreds of coin!"}));
  EXPECT_EQ(common[6].Title, "Your rank is passed by Corvath! 👑👑👑");
  EXPECT_EQ(common[13].Title, "Tavolin 🥇👑 🥇👑");
  EXPECT_EQ(common[15].Title, "Solving puzzles boosts your brain! ");
  EXPECT_EQ(common[16], (NotificationMessage{"How many people play Tavolin? ", "👫"}));
  EXPECT_EQ(common[20], (NotificationMessage{"Star Chest stared!", "Collect stars to get rewards. 💰🌟"}));
  EXPECT_EQ(gold[2], (NotificationMessage{"Get your free coins! 💰 💰 💰", "We just sent you free coins! Don't tell anyone :)"}));
  EXPECT_EQ(life[0], (NotificationMessage{"Lives is full! 💚💛", "You lives is full."}));
  EXPECT_EQ(life[2].Title, "Tavolin 💜💙 💚💛");
}

TEST(NotificationContentTest, TheDisplayNameIsReadOnceOnFirstUse) {
  Testing::TestGameOptions options;
  options.edition = "palomir";
  Testing::TestGame test(options);
  Testing::InstallNotifications(test.game());
  EXPECT_EQ(NotificationContent::LifeMessages()[2].Title, "Palomir 💜💙 💚💛");
  // The title was read once before this change and keeps "Palomir" afterwards, so later edits to
  // the asset do not reach the tables.
  test.game().Assets().Get<Engine::Services::AppInfo>(Engine::Services::AppInfo::AssetName).displayName = "Renamed";
  EXPECT_EQ(NotificationContent::LifeMessages()[2].Title, "Palomir 💜💙 💚💛");
}

TEST(NotificationContentTest, EveryMessageCanBePicked) {
  Testing::TestGame test;
  Testing::InstallNotifications(test.game());
  std::set<std::string> titles;
  // If the draws are even, a given message out of 21 is missed in 400 tries with a chance of
  // (20/21)^400, about 3 in a billion. The set counts titles, so the check also needs all 21
  // titles to differ.
  for (int i = 0; i < 400; ++i) titles.insert(NotificationContent::GetRandomCommonMessage().Title);
  EXPECT_EQ(titles.size(), 21u);
  titles.clear();
  // Fewer draws are enough for a smaller table: one message out of 4 is missed 100 times with a
  // chance of (3/4)^100.
  for (int i = 0; i < 100; ++i) titles.insert(NotificationContent::GetRandomGoldMessage().Title);
  EXPECT_EQ(titles.size(), 4u);
  titles.clear();
  for (int i = 0; i < 100; ++i) titles.insert(NotificationContent::GetRandomLifeMessage().Title);
  EXPECT_EQ(titles.size(), 3u);
}

}  // namespace
}  // namespace Vessik::Notifications
