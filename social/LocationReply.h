#pragma once
// The geolocation service's reply. It comes from outside, so every member is
// checked before any is used: city and country_name are texts of at most
// MaximumTextLength characters, country_code two ASCII letters (kept in
// lower case by ASCII rules, whatever the locale).
#include <cstddef>
#include <optional>
#include <string>

namespace Vessik::LeaderBoard {

struct LocationReply {
  static constexpr std::size_t MaximumTextLength = 64;  // characters

  std::string city;
  std::string country_name;
  std::string country_code;  // lower case

  // The reply `text` holds, or none with `problem` saying which member fails.
  static std::optional<LocationReply> CreateFromJSON(const std::string& text, std::string& problem);
};

}  // namespace Vessik::LeaderBoard
