/*
 * Checks how authored event rows load into tables that hold one row per game type, under a fixed
 * list of key names. The tests add a table asset through the storage fixture and read its rows
 * back with Find, telling three outcomes apart: a text, an empty text and no value. What the
 * loader refuses is checked through the captured log.
 */
#include "foundation/analytics/EventKeyTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "AnalyticsFixture.h"

namespace Vessik::Analytics {
namespace {

using Enums::GameType;

class EventKeyTableTest : public Testing::StorageFixture {};

struct Shape {
  std::set<std::string> identifiers, empty, missing;
};

// Files each known name under one of three outcomes. Missing and empty entries keep the key, while
// filled ones keep the identifier itself, so two keys sharing an identifier would shrink that set.
// Find can be dereferenced directly because the names come from FieldNames.
Shape ShapeOf(const EventKey& row) {
  Shape shape;
  for (const auto& key : EventKey::FieldNames()) {
    const auto& entry = *row.Find(key);
    if (!entry) {
      shape.missing.insert(key);
    } else if (entry->empty()) {
      shape.empty.insert(key);
    } else {
      shape.identifiers.insert(*entry);
    }
  }
  return shape;
}

TEST(EventKeyTest, HasTheTwoHundredLevelKeysThenTheFiftyEightNamedOnes) {
  const auto& names = EventKey::FieldNames();
  ASSERT_EQ(names.size(), 258u);
  EXPECT_EQ(names[0], "play_level001");
  EXPECT_EQ(names[49], "play_level050");
  EXPECT_EQ(names[50], "complete_level001");
  EXPECT_EQ(names[199], "fail_level050");
  EXPECT_EQ(names[200], "open_star_chest");
  EXPECT_EQ(names[257], "rew_clean_all_box");
  // A repeated name would make the set smaller than the list.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 258u);
}

TEST_F(EventKeyTableTest, AuthoredRowsHoldExactlyTheirEmptyAndMissingEntries) {
  auto& table = game().Assets().Add<EventKeyTable>("EventKeyTable", Testing::AuthoredEventTable());
  const std::set<std::string> quorrelEmpty{
      "open_gamemode_chest",     "click_main_menu_gold_button", "click_invite_friends_button",
      "click_no_ads_button",     "click_piggy_bank_button",     "click_special_offer_button",
      "click_diamond_offer_button", "navigate_shop",            "navigate_home",
      "navigate_leaderboard",    "total_time",                  "fill_all_slots"};
  std::set<std::string> tavolinEmpty = quorrelEmpty;
  tavolinEmpty.erase("fill_all_slots");

  Shape quorrel = ShapeOf(table.rows.at(GameType::Quorrel));
  Shape tavolin = ShapeOf(table.rows.at(GameType::Tavolin));
  Shape palomir = ShapeOf(table.rows.at(GameType::Palomir));
  // 245 identifiers, 12 empty and 1 missing add up to the 258 names, so no identifier repeats
  // within the row. The other rows add up the same way: 247 + 11 + 0 and 256 + 0 + 2.
  EXPECT_EQ(quorrel.identifiers.size(), 245u);
  EXPECT_EQ(quorrel.empty, quorrelEmpty);
  EXPECT_EQ(quorrel.missing, std::set<std::string>{"rew_clean_all_box"});
  EXPECT_EQ(tavolin.identifiers.size(), 247u);
  EXPECT_EQ(tavolin.empty, tavolinEmpty);
  EXPECT_TRUE(tavolin.missing.empty());
  EXPECT_EQ(palomir.identifiers.size(), 256u);
  EXPECT_TRUE(palomir.empty.empty());
  EXPECT_EQ(palomir.missing, (std::set<std::string>{"open_gamemode_chest", "total_time"}));

  for (const auto* shape : {&quorrel, &tavolin, &palomir}) {
    for (const auto& identifier : shape->identifiers) {
      EXPECT_TRUE(std::regex_match(identifier, std::regex("[a-z0-9]{6}"))) << identifier;
    }
  }
  // Gaps in a row are ordinary data and must not be reported as errors.
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(EventKeyTableTest, UnknownKeysAndNonTextValuesAreLoggedAndSkipped) {
  // One key is a letter off a known one and one value is a number; neither keeps the good entry
  // beside them from loading.
  auto& table = game().Assets().Add<EventKeyTable>(
      "EventKeyTable", {{"Tavolin", {{"rew_coin", "abc123"}, {"rew_coins", "abc124"}, {"click_home", 5}}}});
  EXPECT_EQ(*table.rows.at(GameType::Tavolin).Find("rew_coin"), "abc123");
  // A known key with an unusable value still has an entry, just without a value.
  EXPECT_FALSE(table.rows.at(GameType::Tavolin).Find("click_home")->has_value());
  // A game type that the data does not name gets no row.
  EXPECT_FALSE(table.rows.contains(GameType::Quorrel));
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "rew_coins of Tavolin is not an event key"), 1);
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "click_home of Tavolin is not a text"), 1);
}

}  // namespace
}  // namespace Vessik::Analytics
