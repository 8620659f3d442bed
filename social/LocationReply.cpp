/*
 * Turns the text of a geolocation reply into a LocationReply whose members have been checked. The
 * JSON is parsed first, then the two names are checked in a loop, then the country code. The first
 * member that fails writes `problem` and ends the work, so a caller gets a whole reply or none.
 */
#include "social/LocationReply.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Vessik::LeaderBoard {

namespace {
// Counts the bytes that don't have the form 10xxxxxx, which in UTF-8 continue a character. "é"
// takes two bytes and counts as one.
std::size_t CharacterCount(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The member `key` as text, or none with `problem` set.
std::optional<std::string> TextMember(const nlohmann::json& json, const char* key, std::string& problem) {
  auto found = json.find(key);
  if (found == json.end() || !found->is_string()) {
    problem = std::string(key) + " is missing or not a text";
    return std::nullopt;
  }
  return found->get<std::string>();
}
}  // namespace

std::optional<LocationReply> LocationReply::CreateFromJSON(const std::string& text, std::string& problem) {
  // With exceptions switched off, text that doesn't parse gives a discarded value, which the
  // object test below turns away together with arrays and plain numbers.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    problem = "the reply is no JSON object";
    return std::nullopt;
  }
  LocationReply reply;
  for (auto [key, field] : {std::pair{"city", &reply.city}, std::pair{"country_name", &reply.country_name}}) {
    auto value = TextMember(json, key, problem);
    if (!value) return std::nullopt;
    if (CharacterCount(*value) > MaximumTextLength) {
      problem = std::string(key) + " is longer than " + std::to_string(MaximumTextLength) + " characters";
      return std::nullopt;
    }
    *field = std::move(*value);
  }
  auto code = TextMember(json, "country_code", problem);
  if (!code) return std::nullopt;
  // The size is in bytes, which is enough here because each byte must also be an ASCII letter.
  if (code->size() != 2 || !std::all_of(code->begin(), code->end(), IsAsciiLetter)) {
    problem = "country_code is not two letters";
    return std::nullopt;
  }
  std::transform(code->begin(), code->end(), code->begin(), AsciiLower);
  reply.country_code = std::move(*code);
  return reply;
}

}  // namespace Vessik::LeaderBoard
