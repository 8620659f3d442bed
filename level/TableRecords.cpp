/*
 * Reads single members out of JSON records and takes the record list out of a table text,
 * reporting bad input as a reason text. A record's reads can be chained; after the first refusal
 * the later ones fall through to their defaults. TableArray checks depth, syntax and shape in that
 * order.
 */
#include "level/TableRecords.h"

#include <fmt/format.h>

#include "platform/engine/NumberMisfit.h"

namespace Vessik::Levels {
namespace {
// Copying and printing a value recurse once per level; no table needs more than a few.
constexpr int MaxNesting = 64;
}  // namespace

// Only a reference is kept, so the JSON must outlive this reader.
RecordFields::RecordFields(const nlohmann::json& record) : record(record) {
  if (!record.is_object()) problem = "is no record";
}

// Null means absent or already refused, so callers need one test and a later member cannot replace
// the first problem.
const nlohmann::json* RecordFields::Member(const char* member) {
  if (!problem.empty()) return nullptr;
  auto it = record.find(member);
  return it == record.end() ? nullptr : &*it;
}

void RecordFields::Refuse(const char* member, const std::string& why) {
  problem = std::string("'") + member + "' " + why;
}

RecordFields& RecordFields::operator()(const char* member, std::int32_t& field) {
  field = 0;
  const nlohmann::json* value = Member(member);
  if (!value) return *this;
  if (!value->is_number()) {
    Refuse(member, "is " + value->dump() + ", not a number");
  } else if (std::string misfit = Engine::NumberMisfit<std::int32_t>(*value); !misfit.empty()) {
    Refuse(member, misfit);
  } else {
    field = value->get<std::int32_t>();
  }
  return *this;
}

// Goes through the optional overload, so an explicit null reads as an empty list too.
RecordFields& RecordFields::operator()(const char* member, std::vector<std::string>& field) {
  std::optional<std::vector<std::string>> read;
  (*this)(member, read);
  field = read.value_or(std::vector<std::string>{});
  return *this;
}

RecordFields& RecordFields::operator()(const char* member, std::optional<std::vector<std::string>>& field) {
  field.reset();
  const nlohmann::json* value = Member(member);
  if (!value || value->is_null()) return *this;
  if (!value->is_array()) {
    Refuse(member, "is " + value->dump() + ", not a list of names");
    return *this;
  }
  // Gathered aside, so a bad name halfway leaves the field absent, not partly filled.
  std::vector<std::string> names;
  for (const auto& name : *value) {
    if (!name.is_string()) {
      Refuse(member, "holds " + name.dump() + ", not a name");
      return *this;
    }
    names.push_back(name.get<std::string>());
  }
  field = std::move(names);
  return *this;
}

std::optional<nlohmann::json> TableArray(std::string_view text, const char* member, std::string& why) {
  bool tooDeep = false;
  nlohmann::json root = nlohmann::json::parse(
      text,
      [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Once raised, the flag stays up: depth 64 still passes, 65 raises it.
        tooDeep = tooDeep || depth > MaxNesting;
        return !tooDeep;  // nothing deeper is built
      },
      false);
  // Tested first, so a text cut for its depth gets this reason and not the syntax one.
  if (tooDeep) {
    why = fmt::format("is nested deeper than {} levels", MaxNesting);
    return std::nullopt;
  }
  if (root.is_discarded()) {
    why = "is not JSON";
    return std::nullopt;
  }
  auto it = root.is_object() ? root.find(member) : root.end();
  if (it == root.end() || !it->is_array()) {
    why = std::string("has no list '") + member + "'";
    return std::nullopt;
  }
  // Returns a copy, which outlives the local root.
  return *it;
}

}  // namespace Vessik::Levels
