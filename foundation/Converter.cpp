/*
 * Turns numbers, second counts and names into display text, and hexadecimal text into colours.
 * Amounts pass through Decimal, which holds the double's shortest decimal digits, so that dividing
 * by 1000 and rounding work on digits and add no binary error. Both amount formatters share
 * AmountText and differ in how many suffixes they let it use. The remaining helpers keep no state
 * and stand apart from the amount path.
 */
#include "foundation/Converter.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace Vessik::Core {

namespace {

// A non-negative decimal value digits × 10^power, exact for the shortest
// text that reads back as the same double.
struct Decimal {
  std::string digits;  // no leading zeros; "0" for zero
  int power = 0;

  static Decimal FromDouble(double value) {
    std::array<char, 64> text{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // such as "1.2345e+03" for 1234.5.
    auto result = std::to_chars(text.data(), text.data() + text.size(), std::abs(value), std::chars_format::scientific);
    std::string_view written(text.data(), result.ptr - text.data());
    auto e = written.find('e');
    Decimal decimal;
    int exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    for (char c : written.substr(0, e)) {
      if (std::isdigit(static_cast<unsigned char>(c))) decimal.digits += c;
    }
    // The digits are read as a whole number, so the exponent gives up one for each digit after the
    // first: 1234.5 has digits 12345 and exponent 3, hence power -1.
    decimal.power = exponent - static_cast<int>(decimal.digits.size()) + 1;
    decimal.Trim();
    return decimal;
  }

  void Trim() {
    // Each zero dropped raises the power by one, which keeps the value; one digit must stay so
    // that zero is still "0".
    while (digits.size() > 1 && digits.back() == '0') {
      digits.pop_back();
      ++power;
    }
    auto firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
    if (digits == "0") power = 0;
  }

  // Size + power - 1 is the exponent of the leading digit: 12345 × 10^-1 gives 3, so it counts as
  // a thousand.
  bool AtLeastThousand() const { return digits != "0" && static_cast<int>(digits.size()) + power - 1 >= 3; }

  // Fixed-point text with `decimals` places, halves rounded away from zero.
  std::string Fixed(int decimals) const {
    std::string whole = digits;
    // Digits to append, or when negative to drop, so that `whole` counts units of the last decimal
    // place. 1.2345 with two decimals has power -4 and shift -2: 12345 becomes 123, then "1.23".
    int shift = power + decimals;
    if (shift >= 0) {
      whole.append(static_cast<std::size_t>(shift), '0');
    } else {
      auto dropped = static_cast<std::size_t>(-shift);
      bool roundUp = false;
      // The first dropped digit would be a zero in front of the stored ones, so the value rounds
      // to 0, as 0.04 does without decimals.
      if (dropped > whole.size()) {
        whole = "0";
      } else {
        // The first dropped digit alone decides the rounding. With 0.6 and no decimals every digit
        // goes, `whole` becomes "0" and is then raised to "1".
        roundUp = whole[whole.size() - dropped] >= '5';
        whole.resize(whole.size() - dropped);
        if (whole.empty()) whole = "0";
      }
      if (roundUp) Increment(whole);
    }
    if (decimals == 0) return whole;
    // Leaves at least one digit before the point: 5 hundredths become "005", then "0.05".
    if (static_cast<int>(whole.size()) <= decimals) whole.insert(0, decimals - whole.size() + 1, '0');
    whole.insert(whole.size() - decimals, ".");
    return whole;
  }

  static void Increment(std::string& number) {
    for (auto i = number.size(); i-- > 0;) {
      if (number[i] == '9') {
        number[i] = '0';
      } else {
        ++number[i];
        return;
      }
    }
    // Reached only when every digit was a 9: "99" has become "00" and now turns into "100".
    number.insert(0, "1");
  }
};

// "F2" and the like: the number of decimals, or none when the format is not fixed-point.
int FixedDecimals(std::string_view format) {
  if (format.empty() || (format[0] != 'F' && format[0] != 'f')) return -1;
  if (format.size() == 1) return 2;
  int decimals = 0;
  auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
  // The number must run to the end of the text, so "F2x" is refused.
  return error == std::errc() && end == format.data() + format.size() ? decimals : -1;
}

// Built at the first call. Five named entries, 26 from "aa" to "az" and 17 from "ba" to "bq" fill
// the 48 places exactly; a longer loop would write past the array.
const std::array<std::string, 48>& Suffixes() {
  static const std::array<std::string, 48> suffixes = [] {
    std::array<std::string, 48> list{"", "K", "M", "B", "T"};
    std::size_t at = 5;
    for (char second = 'a'; second <= 'z'; ++second) list[at++] = std::string{'a', second};
    for (char second = 'a'; second <= 'q'; ++second) list[at++] = std::string{'b', second};
    return list;
  }();
  return suffixes;
}

std::string TwoDigits(std::int64_t value) { return fmt::format("{:02}", value); }

// The amount text with the first `suffixCount` suffixes; past the last one
// the value keeps growing in front of it.
std::string AmountText(double number, std::string_view format, std::size_t suffixCount) {
  // Not an amount: written as what it is, so it never passes for a zero.
  if (std::isnan(number)) return "NaN";
  // Infinities must leave before FromDouble, which needs digits and an exponent to read.
  if (std::isinf(number)) return number < 0 ? "-∞" : "∞";
  Decimal value = Decimal::FromDouble(number);
  std::string sign = number < 0 ? "-" : "";
  // Negative amounts all end here, so -2500 gets no suffix; -0.4 rounds to "0" and loses its sign.
  if (number < 1000) {
    std::string text = value.Fixed(0);
    return text == "0" ? text : sign + text;
  }
  std::size_t divisions = 0;
  // The second condition keeps `divisions` a valid suffix index: with five suffixes it stops at 4,
  // "T".
  while (value.AtLeastThousand() && divisions + 1 < suffixCount) {
    value.power -= 3;
    ++divisions;
  }
  int decimals = FixedDecimals(format);
  // Checked only for amounts from 1000 on, since smaller ones have returned without using the
  // format.
  if (decimals < 0) {
    Engine::Log::Error("Unsupported number format '{}'; two decimals are used", format);
    decimals = 2;
  }
  return value.Fixed(decimals) + Suffixes()[divisions];
}

}  // namespace

std::string Converter::NumberTextFormatter(double number, std::string_view format) {
  return AmountText(number, format, Suffixes().size());
}

std::string Converter::NumberTextFormatter_test(double number, std::string_view format) {
  constexpr std::size_t UpToT = 5;  // "", "K", "M", "B", "T"
  return AmountText(number, format, UpToT);
}

std::string Converter::SecondToFormattedDate(std::int32_t time, bool withHour) {
  // Widened first, because the absolute value of the lowest int32 does not fit in 32 bits.
  std::int64_t span = std::llabs(static_cast<std::int64_t>(time));
  std::int64_t hours = span / 3600 % 24, minutes = span / 60 % 60, seconds = span % 60;
  std::string minutesSeconds = TwoDigits(minutes) + ":" + TwoDigits(seconds);
  if (time < 24 * 3600) return withHour ? TwoDigits(hours) + ":" + minutesSeconds : minutesSeconds;
  // 90061 seconds give 25 whole hours and "01:01", so "25:01:01".
  return std::to_string(GetTotalHour(time)) + ":" + minutesSeconds;
}

std::int32_t Converter::GetTotalHour(std::int32_t time) { return time / 3600; }

std::string Converter::FirstCharToUpper(std::string_view input) {
  std::string result(input);
  for (std::size_t i = 0; i < result.size(); ++i) {
    // toupper and tolower are undefined for negative char values, hence the cast.
    auto c = static_cast<unsigned char>(result[i]);
    result[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return result;
}

// Each piece is capitalised and followed by a space, the last one too: "gold_pack" split at '_'
// gives "Gold Pack ".
std::string Converter::SplitStringByChar(std::string_view input, char c) {
  std::string result;
  std::size_t start = 0;
  while (true) {
    auto end = input.find(c, start);
    result += FirstCharToUpper(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    result += ' ';
    if (end == std::string_view::npos) return result;
    start = end + 1;
  }
}

Engine::Color Converter::HexToColor(std::string_view hex) {
  std::string text(hex);
  for (std::string marker : {"0x", "#"}) {
    // Markers are erased wherever they stand, not just at the front.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker)) text.erase(at, marker.size());
  }
  auto color = Engine::Color::FromHex(text);
  if (!color) {
    Engine::Log::Error("'{}' is not a hexadecimal colour", hex);
    return Engine::Color::White();
  }
  return *color;
}

// Scales, rounds down or up, and scales back: 1.239 with two places gives 1.23 with isFloor and
// 1.24 without.
float Converter::RoundNumber(float number, bool isFloor, int afterDot) {
  double scale = std::pow(10.0, afterDot);
  double scaled = number * scale;
  return static_cast<float>((isFloor ? std::floor(scaled) : std::ceil(scaled)) / scale);
}

}  // namespace Vessik::Core
