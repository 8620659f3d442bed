#pragma once
// Checks an authored JSON number against the C++ field it is read into, so
// that no conversion is out of range (undefined) or silently rounded.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Vessik::Engine {

template <typename>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

// Why the number `value` does not fit a field of type T exactly; empty when
// it does, or when it is no number (the reading then reports the wrong kind).
template <typename T>
std::string NumberMisfit(const nlohmann::json& value) {
  if constexpr (std::is_enum_v<T>) {
    return NumberMisfit<std::underlying_type_t<T>>(value);
  } else if constexpr (IsList<T>::value) {
    if (!value.is_array()) return {};
    for (std::size_t i = 0; i < value.size(); ++i) {
      std::string misfit = NumberMisfit<typename T::value_type>(value[i]);
      if (!misfit.empty()) return fmt::format("item {}: {}", i, misfit);
    }
    return {};
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (!value.is_number()) return {};
    const std::string outside = fmt::format("is {}, outside the range of ", value.dump());
    if constexpr (std::is_floating_point_v<T>) {
      double number = value.get<double>();
      if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max()) return {};
      return outside + fmt::format("a {}-bit float", 8 * sizeof(T));
    } else {
      bool fits = false;
      if (value.is_number_unsigned()) {
        fits = std::in_range<T>(value.get<std::uint64_t>());
      } else if (value.is_number_integer()) {
        fits = std::in_range<T>(value.get<std::int64_t>());
      } else {
        double number = value.get<double>();
        if (number != std::trunc(number)) return fmt::format("is {}, not a whole number", value.dump());
        double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);  // the first value past the range
        fits = number >= (std::is_signed_v<T> ? -limit : 0.0) && number < limit;
      }
      if (fits) return {};
      std::string kind = fmt::format("{}{}-bit integer", std::is_signed_v<T> ? "" : "unsigned ", 8 * sizeof(T));
      return outside + (kind.front() == 'u' || kind.front() == '8' ? "an " : "a ") + kind;
    }
  } else {
    return {};
  }
}

}  // namespace Vessik::Engine
