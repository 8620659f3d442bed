#pragma once
// Checks on the economy assets' authored numbers beyond what the asset reader
// does (a number that is not whole, or out of its field's range, is its
// error already): enumeration values and ordered bounds. A bad value is an
// error naming the asset and the field, and the field keeps its default.
#include <cstdint>
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Economy {

void ReportKindOutOfRange(const std::string& asset, const char* key, std::int32_t value, std::int32_t last,
                          std::int32_t kept);

// One of the values 0 to `last` of an enumeration numbered from 0.
template <typename Enum>
void ReadKind(Engine::AssetFields& fields, const std::string& asset, const char* key, Enum& field, Enum last) {
  auto value = static_cast<std::int32_t>(field);
  fields(key, value);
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
