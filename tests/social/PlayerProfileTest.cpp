/*
 * Checks how a player profile is stored, loaded and given its defaults. Each test adds the avatars
 * and the profile as assets, changes the profile through its setters, and often relaunches and
 * adds the assets again to see what the storage gave back. Until the player has made a choice, the
 * name is random and changes with each load; after it, the stored name holds.
 */
#include "social/PlayerProfile.h"

#include <gtest/gtest.h>

#include <regex>

#include "../foundation/StorageFixture.h"

namespace Vessik::PlayerData {
namespace {

class PlayerProfileTest : public Testing::StorageFixture {
 protected:
  // The avatars go in first because the profile's values refer to them by name. The lookup keeps a
  // second call in the same game from adding them twice.
  PlayerProfile& AddProfile(nlohmann::json values = {{"playerAvatar", "AvatarAb"}, {"playerAvatars", {"AvatarAb", "AvatarCd"}}}) {
    if (!game().Assets().Find<PlayerAvatar>("AvatarAb")) {
      game().Assets().Add<PlayerAvatar>("AvatarAb", {{"id", "ab"}, {"sprite", "avatar_01"}});
      game().Assets().Add<PlayerAvatar>("AvatarCd", {{"id", "cd"}, {"sprite", "avatar_02"}});
    }
    return game().Assets().Add<PlayerProfile>("PlayerProfile", values);
  }
};

TEST_F(PlayerProfileTest, TheFileHoldsNameAvatarIdRankAndChoiceInThatOrder) {
  auto& profile = AddProfile();
  profile.SetIsSelectAvatar(true);
  profile.SetUserName("Ann");
  profile.playerRank = 996;
  profile.SaveProfile();
  // Each text is its length and then its bytes: 3 and "Ann", 2 and "ab". The rank takes four
  // bytes, lowest first: 996 is 0x3E4, so E4 03 00 00. The last byte is the choice.
  EXPECT_EQ(StoredPayload(profile), (Engine::Bytes{0x03, 0x41, 0x6E, 0x6E, 0x02, 0x61, 0x62, 0xE4, 0x03, 0x00, 0x00, 0x01}));
  profile.SetUserAvatar(game().Assets().Find<PlayerAvatar>("AvatarCd"));
  profile.SetUserName("");
  Relaunch();
  auto& reloaded = AddProfile();
  EXPECT_EQ(reloaded.UserName(), "");  // an empty name reads back empty
  EXPECT_EQ(reloaded.UserAvatar()->id, "cd");
  EXPECT_EQ(reloaded.PlayerRank(), 996);
  EXPECT_TRUE(reloaded.IsSelectAvatar());
}

TEST_F(PlayerProfileTest, UntilTheChoiceEveryLoadGivesARandomNameAndTellsSo) {
  auto& profile = AddProfile();
  std::regex form("Player([0-9]+)");
  std::smatch number;
  std::string first = profile.UserName();
  ASSERT_TRUE(std::regex_match(first, number, form)) << first;
  // The number has no leading zeros to fill it up, so it is read as a value from 100 to 9998.
  EXPECT_GE(std::stoi(number[1].str()), 100);
  EXPECT_LE(std::stoi(number[1].str()), 9998);
  Engine::Object listener;
  int told = 0;
  auto heard = profile.UserNameChanged.Subscribe(listener, [&] { ++told; });
  profile.LoadProfile();
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(std::regex_match(profile.UserName(), form));
  profile.SetIsSelectAvatar(true);
  profile.SetUserName("Ann");
  Relaunch();
  EXPECT_EQ(AddProfile().UserName(), "Ann");
}

TEST_F(PlayerProfileTest, AnUnknownStoredAvatarLeavesTheAvatarAndAnUnknownIdFindsACatalogueEntry) {
  auto& profile = AddProfile();
  EXPECT_EQ(profile.GetUserAvatarById("cd")->id, "cd");
  // Which entry comes back is left open, so several draws check only that there is one.
  for (int draw = 0; draw < 10; ++draw) EXPECT_NE(profile.GetUserAvatarById("zz"), nullptr);
  profile.SetUserAvatar(nullptr);  // stores an empty id
  Relaunch();
  EXPECT_EQ(AddProfile().UserAvatar()->id, "ab");  // the authored default stands
}

TEST_F(PlayerProfileTest, AnEmptyCatalogueIsAnErrorAtStart) {
  AddProfile({{"playerAvatars", nlohmann::json::array()}});
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "avatar catalogue is empty"), 1);
}

}  // namespace
}  // namespace Vessik::PlayerData
