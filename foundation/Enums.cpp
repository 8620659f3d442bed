/*
 * Maps the shared enumerations to text and back through constant tables in which a name's position
 * is the enumerator's number. The order of each table must therefore follow the numbers in the
 * header. The lookups answer a bad value quietly, ToString with an empty text and the parsers with
 * no value, while EditionIndex throws.
 */
#include "foundation/Enums.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vessik::Enums {

namespace {
// The bound is the table's own length, so a number without an entry never reads past the end. The
// returned view points at a string literal and stays valid for the whole run.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
  if (value < 0 || static_cast<std::size_t>(value) >= N) return "";
  return names[static_cast<std::size_t>(value)];
}

// Compares exactly, case included, and casts the position found: "Magnet" stands at index 3 of
// RewardTypeNames and gives RewardType::Magnet.
template <typename E, std::size_t N>
std::optional<E> ParseName(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The lengths are written by hand. A name too many does not compile, but a name too few leaves an
// empty entry at the end, so raise the length and add the name together.
constexpr std::array<std::string_view, 3> GameTypeNames{"Quorrel", "Tavolin", "Palomir"};
constexpr std::array<std::string_view, 3> PlatformNames{"Android", "IOS", "Editor"};
constexpr std::array<std::string_view, 7> ProductTypeNames{"SpecialOffer", "DiamondOffer", "Bundle", "ExtendedBundle",
                                                          "NoAds",        "Gold",         "PiggyBank"};
constexpr std::array<std::string_view, 8> RewardTypeNames{"Gold",      "Hint",     "FreezeTime",     "Magnet",
                                                         "ExtraTime", "PowerUps", "UnlimitedLives", "NoAds"};
// These names also occur among the rewards under other numbers: Hint is 0 here and 1 there.
// Convert between the two by name, not by casting.
constexpr std::array<std::string_view, 4> PowerUpTypeNames{"Hint", "FreezeTime", "Magnet", "ExtraTime"};
constexpr std::array<std::string_view, 2> OfferTypeNames{"SpecialOffer", "DiamondOffer"};
constexpr std::array<std::string_view, 7> RewardedVideoTypeNames{
    "default_rewarded",
    "in_game_powerup_rewarded",
    "home_extralife_rewarded",
    "level_success_popup_extra_point_rewarded",
    "level_fail_popup_extra_time_rewarded",
    "level_fail_popup_clean_box_rewarded",
    "shop_earn_gold_rewarded"};
constexpr std::array<std::string_view, 7> InterstitialTypeNames{
    "default_interstitial",
    "pause_popup_interstitial",
    "pause_popup_close_button_interstitial",
    "pause_popup_home_button_interstitial",
    "pause_popup_restart_button_interstitial",
    "in_game_interstitial",
    "level_pass_interstitial"};
constexpr std::array<std::string_view, 2> UserVariantNames{"Variant_A", "Variant_B"};
constexpr std::array<std::string_view, 4> LeaderBoardTypeNames{"World", "Country", "TeamWorld", "TeamCountry"};
constexpr std::array<std::string_view, 2> TeamTypeNames{"Open", "Closed"};
}  // namespace

// Each overload must pass the table of its own enumeration; a wrong one would still compile,
// because NameAt sees just a number.
std::string_view ToString(GameType v) { return NameAt(GameTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(Platform v) { return NameAt(PlatformNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(ProductType v) { return NameAt(ProductTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(RewardType v) { return NameAt(RewardTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(PowerUpType v) { return NameAt(PowerUpTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(OfferType v) { return NameAt(OfferTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(RewardedVideoType v) { return NameAt(RewardedVideoTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(InterstitialType v) { return NameAt(InterstitialTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(UserVariant v) { return NameAt(UserVariantNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(LeaderBoardType v) { return NameAt(LeaderBoardTypeNames, static_cast<std::int32_t>(v)); }
std::string_view ToString(TeamType v) { return NameAt(TeamTypeNames, static_cast<std::int32_t>(v)); }

// The enumeration is named explicitly because it cannot be deduced from the table or the text.
std::optional<ProductType> ParseProductType(std::string_view text) { return ParseName<ProductType>(ProductTypeNames, text); }
std::optional<RewardType> ParseRewardType(std::string_view text) { return ParseName<RewardType>(RewardTypeNames, text); }

int EditionIndex(GameType value) {
  auto index = static_cast<int>(value);
  // The 2 is the highest GameType number and is not tied to GameTypeNames, so a further edition
  // needs both changed.
  if (index < 0 || index > 2) throw std::out_of_range("game type " + std::to_string(index) + " is not an edition");
  return index;
}

}  // namespace Vessik::Enums
