/*
 * Fixes the set of event keys and gives every row one optional text per key. The name list is
 * built once and shared; each new row copies the names into its map, and Find and Set only look up
 * what is there, so a row never gains or loses a key.
 */
#include "foundation/analytics/EventKey.h"

#include <fmt/format.h>

namespace Vessik::Analytics {

namespace {
std::vector<std::string> BuildFieldNames() {
  std::vector<std::string> names;
  for (const char* prefix : {"play_level", "complete_level", "restart_level", "fail_level"}) {
    // Levels are padded to three digits, so "play_level" and 7 give "play_level007". Four prefixes
    // times 50 levels make the first 200 names.
    for (int level = 1; level <= 50; ++level) names.push_back(fmt::format("{}{:03}", prefix, level));
  }
  for (const char* named : {
           "open_star_chest", "open_level_chest", "open_gamemode_chest", "rew_extra_time", "rew_coin", "rew_extra_life",
           "rew_x3_star", "use_hint", "use_freeze_time", "buy_hint", "buy_freeze_time", "click_restart", "click_home",
           "click_resume", "click_pause", "click_settings_button", "click_main_menu_gold_button",
           "click_invite_friends_button", "click_no_ads_button", "click_piggy_bank_button", "click_play_button",
           "click_special_offer_button", "click_diamond_offer_button", "navigate_shop", "navigate_home",
           "navigate_leaderboard", "show_interstitial", "get_daily_free_coin", "get_5_lives", "no_ads", "master_bundle",
           "super_bundle", "mega_bundle", "giant_bundle", "legendary_bundle", "gold_200", "gold_500", "gold_1000",
           "gold_2500", "gold_5000", "gold_10000", "special_offer_1", "special_offer_2", "piggy_bank", "iap", "add_coins",
           "add_live_button", "use_magnet", "use_time_boost", "buy_magnet", "buy_time_boost", "invite_friends",
           "daily_60_seconds", "banner_view", "total_time", "fill_all_slots", "show_main_menu", "rew_clean_all_box"}) {
    names.emplace_back(named);
  }
  return names;
}
}  // namespace

EventKey::EventKey() {
  for (const auto& name : FieldNames()) fields.emplace(name, std::nullopt);
}

const std::vector<std::string>& EventKey::FieldNames() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held.
  static const std::vector<std::string> names = BuildFieldNames();
  return names;
}

const std::optional<std::string>* EventKey::Find(std::string_view key) const {
  auto it = fields.find(key);
  // Two kinds of absence: null means the key is unknown, a pointer to an empty optional means the
  // key is known but has no value. Callers have to test for both.
  return it == fields.end() ? nullptr : &it->second;
}

bool EventKey::Set(std::string_view key, std::string identifier) {
  auto it = fields.find(key);
  if (it == fields.end()) return false;
  it->second = std::move(identifier);
  return true;
}

}  // namespace Vessik::Analytics
