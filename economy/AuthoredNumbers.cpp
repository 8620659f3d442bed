/*
 * Reports bad numbers from economy assets and repairs bounds that are out of order. An enumeration
 * value is only logged here, since ReadKind returns without writing the field.
 */
#include "economy/AuthoredNumbers.h"

#include <limits>

#include "platform/engine/Log.h"

namespace Vessik::Economy {

void ReportKindOutOfRange(const std::string& asset, const char* key, std::int32_t value, std::int32_t last,
                          std::int32_t kept) {
  Engine::Log::Error("Asset {}: field '{}' is {}, not one of 0 to {}; it keeps its default {}", asset, key, value,
                     last, kept);
}

void KeepRangeOrdered(const std::string& asset, std::int32_t& minimum, std::int32_t& maximum) {
  if (minimum <= maximum) return;
  Engine::Log::Error("Asset {}: field 'minimum' {} is above 'maximum' {}; it keeps its default 0", asset, minimum,
                     maximum);
  // With 5 and 3, minimum becomes 0 and maximum 3 stays; with 5 and -2, maximum is still below 0
  // and is replaced too.
  minimum = 0;
  if (minimum <= maximum) return;
  constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
  Engine::Log::Error("Asset {}: field 'maximum' {} is below 0; it keeps its default {}", asset, maximum, Largest);
  maximum = Largest;
}

}  // namespace Vessik::Economy
