#pragma once
// Checked reading of the economy assets' authored numbers. A value that is
// not a whole number in its field's range, or not one of its enumeration's
// values, is an error naming the asset's file and the field, and the field
// keeps its default.
#include <cstdint>
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Economy {

// A whole number in the 32-bit range.
void ReadWholeNumber(Engine::AssetFields& fields, const std::string& asset, const char* key, std::int32_t& field);

void ReportKindOutOfRange(const std::string& asset, const char* key, std::int32_t value, std::int32_t last,
                          std::int32_t kept);

// One of the values 0 to `last` of an enumeration numbered from 0.
template <typename Enum>
void ReadKind(Engine::AssetFields& fields, const std::string& asset, const char* key, Enum& field, Enum last) {
  auto value = static_cast<std::int32_t>(field);
  ReadWholeNumber(fields, asset, key, value);
  if (value < 0 || value > static_cast<std::int32_t>(last)) {
    ReportKindOutOfRange(asset, key, value, static_cast<std::int32_t>(last), static_cast<std::int32_t>(field));
    return;
  }
  field = static_cast<Enum>(value);
}

// An amount's bounds, whose defaults are 0 and the largest 32-bit value. A
// minimum above the maximum keeps its default, and so does a maximum that
// is still below it.
void KeepRangeOrdered(const std::string& asset, std::int32_t& minimum, std::int32_t& maximum);

}  // namespace Vessik::Economy
