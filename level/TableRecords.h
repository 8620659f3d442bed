#pragma once
// Reading the level tables. An authored asset holds a table's records as a
// JSON array; a stored table is a JSON text, one object whose only member
// holds that array. In a record a missing integer member reads as 0, a
// missing list as empty. A member of the wrong kind, or a number that is not
// a whole 32-bit one, makes the record unreadable; it is reported by its
// position and stands in as a record of zeros, which no table uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::Levels {

// The members of one record; the first one that can not be read is the Problem.
class RecordFields {
 public:
  explicit RecordFields(const nlohmann::json& record);

  RecordFields& operator()(const char* member, std::int32_t& field);
  RecordFields& operator()(const char* member, std::vector<std::string>& field);
  // Absent stays absent (nullopt), unlike an empty list.
  RecordFields& operator()(const char* member, std::optional<std::vector<std::string>>& field);

  // A nested list of records (absent: empty); its first bad entry makes this record unreadable.
  template <typename Record>
  RecordFields& Records(const char* member, std::vector<Record>& field);

  const std::string& Problem() const { return problem; }

 private:
  const nlohmann::json* Member(const char* member);
  void Refuse(const char* member, const std::string& why);

  const nlohmann::json& record;
  std::string problem;
};

// The records of `array`, read by `Record::Read(RecordFields&)`; each entry
// that can not be read adds "entry <i>: <why>" to `problems`. Anything but an
// array is one problem and no records.
template <typename Record>
std::vector<Record> ReadRecords(const nlohmann::json& array, std::vector<std::string>& problems) {
  std::vector<Record> records;
  if (!array.is_array()) {
    problems.push_back("is no list of records");
    return records;
  }
  for (std::size_t i = 0; i < array.size(); ++i) {
    Record record;
    RecordFields fields(array[i]);
    record.Read(fields);
    if (!fields.Problem().empty()) {
      problems.push_back("entry " + std::to_string(i) + ": " + fields.Problem());
      record = Record{};
    }
    records.push_back(std::move(record));
  }
  return records;
}

template <typename Record>
RecordFields& RecordFields::Records(const char* member, std::vector<Record>& field) {
  field.clear();
  const nlohmann::json* value = Member(member);
  if (!value) return *this;
  std::vector<std::string> problems;
  field = ReadRecords<Record>(*value, problems);
  if (!problems.empty()) Refuse(member, problems.front());
  return *this;
}

// The record array under `member` of a table text, or nullopt with `why`.
std::optional<nlohmann::json> TableArray(std::string_view text, const char* member, std::string& why);

}  // namespace Vessik::Levels
