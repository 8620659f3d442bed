#pragma once
// Display texts of amounts and second counts. Number texts use the en-US
// conventions (point as decimal separator, no grouping) and round halves away
// from zero on the amount's exact decimal value.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace Vessik::Core {

struct Converter {
  // Below 1000: the whole number. From 1000 on: the value divided by 1000 as
  // often as it stays at least 1000, written with `format` ("F2": two
  // decimals) and followed by "K", "M", "B", "T", then "aa" to "az", "ba" to "bq".
  // Not a number gives "NaN", an infinity "∞" or "-∞".
  static std::string NumberTextFormatter(double number, std::string_view format);
  // The older amount text: the same, with the suffixes up to "T" only; past
  // "T" the value grows in front of it ("2000.00T").
  static std::string NumberTextFormatter_test(double number, std::string_view format);
  // Below 24 hours: "hh:mm:ss" with hours, else "mm:ss" (hours dropped).
  // From 24 hours on: whole hours, ':', then "mm:ss". A negative count shows
  // the parts of its absolute value, with no sign.
  static std::string SecondToFormattedDate(std::int32_t time, bool withHour);
  static std::int32_t GetTotalHour(std::int32_t time);

  static std::string FirstCharToUpper(std::string_view input);
  static std::string SplitStringByChar(std::string_view input, char c);
  // "#RRGGBB", "0xRRGGBBAA" and the like; a text that is not hexadecimal gives white and an error.
  static Engine::Color HexToColor(std::string_view hex);
  static float RoundNumber(float number, bool isFloor, int afterDot);
};

}  // namespace Vessik::Core
