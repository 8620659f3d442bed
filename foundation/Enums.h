#pragma once
// Enumerations shared across the game. The numbers are the stored and compared
// values; names that are sent or parsed as text are written exactly as here.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vessik::Enums {

enum class GameType : std::int32_t { Quorrel = 0, Tavolin = 1, Palomir = 2 };
enum class Platform : std::int32_t { Android = 0, IOS = 1, Editor = 2 };
enum class ProductType : std::int32_t {
  SpecialOffer = 0, DiamondOffer = 1, Bundle = 2, ExtendedBundle = 3, NoAds = 4, Gold = 5, PiggyBank = 6
};
enum class RewardType : std::int32_t {
  Gold = 0, Hint = 1, FreezeTime = 2, Magnet = 3, ExtraTime = 4, PowerUps = 5, UnlimitedLives = 6, NoAds = 7
};
enum class PowerUpType : std::int32_t { Hint = 0, FreezeTime = 1, Magnet = 2, ExtraTime = 3 };
enum class OfferType : std::int32_t { SpecialOffer = 0, DiamondOffer = 1 };
enum class RewardedVideoType : std::int32_t {
  default_rewarded = 0,
  in_game_powerup_rewarded = 1,
  home_extralife_rewarded = 2,
  level_success_popup_extra_point_rewarded = 3,
  level_fail_popup_extra_time_rewarded = 4,
  level_fail_popup_clean_box_rewarded = 5,
  shop_earn_gold_rewarded = 6,
};
enum class InterstitialType : std::int32_t {
  default_interstitial = 0,
  pause_popup_interstitial = 1,
  pause_popup_close_button_interstitial = 2,
  pause_popup_home_button_interstitial = 3,
  pause_popup_restart_button_interstitial = 4,
  in_game_interstitial = 5,
  level_pass_interstitial = 6,
};
enum class UserVariant : std::int32_t { Variant_A = 0, Variant_B = 1 };
enum class LeaderBoardType : std::int32_t { World = 0, Country = 1, TeamWorld = 2, TeamCountry = 3 };
enum class TeamType : std::int32_t { Open = 0, Closed = 1 };

std::string_view ToString(GameType value);
std::string_view ToString(Platform value);
std::string_view ToString(ProductType value);
std::string_view ToString(RewardType value);
std::string_view ToString(PowerUpType value);
std::string_view ToString(OfferType value);
std::string_view ToString(RewardedVideoType value);
std::string_view ToString(InterstitialType value);
std::string_view ToString(UserVariant value);
std::string_view ToString(LeaderBoardType value);
std::string_view ToString(TeamType value);

// The value named `text`, or none.
std::optional<ProductType> ParseProductType(std::string_view text);
std::optional<RewardType> ParseRewardType(std::string_view text);

// The edition as an index; throws std::out_of_range for a value outside 0 to 2.
int EditionIndex(GameType value);

}  // namespace Vessik::Enums
