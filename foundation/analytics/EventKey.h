#pragma once
// One row of the event table: for each of the 258 event keys, the running
// edition's attribution identifier (6 lower-case letters or digits), the
// empty text, or no value. The keys are the 200 level keys ("play_level",
// "complete_level", "restart_level", "fail_level", each with the levels 001
// to 050) and 58 named ones, in FieldNames order.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vessik::Analytics {

class EventKey {
 public:
  EventKey();  // every key without a value

  static const std::vector<std::string>& FieldNames();

  // The key's entry, or null when no key has that name.
  const std::optional<std::string>* Find(std::string_view key) const;
  // False, changing nothing, when no key has that name.
  bool Set(std::string_view key, std::string identifier);

 private:
  std::map<std::string, std::optional<std::string>, std::less<>> fields;
};

}  // namespace Vessik::Analytics
