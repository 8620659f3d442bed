#include "economy/AuthoredNumbers.h"

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace Vessik::Economy {

namespace {
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
}  // namespace

void ReadWholeNumber(Engine::AssetFields& fields, const std::string& asset, const char* key, std::int32_t& field) {
  // Read wide, so that a fraction or a number past 32 bits is seen, not cut.
  double authored = std::numeric_limits<double>::quiet_NaN();
  fields(key, authored);
  if (std::isnan(authored)) return;  // not authored, or of the wrong kind (reported by the reader)
  if (authored != std::trunc(authored) || authored < Smallest || authored > Largest) {
    Engine::Log::Error("{}.json: '{}' must be a whole number from {} to {}, not {}; it keeps its default {}", asset,
                       key, Smallest, Largest, authored, field);
    return;
  }
  field = static_cast<std::int32_t>(authored);
}

void ReportKindOutOfRange(const std::string& asset, const char* key, std::int32_t value, std::int32_t last,
                          std::int32_t kept) {
  Engine::Log::Error("{}.json: '{}' must be one of 0 to {}, not {}; it keeps its default {}", asset, key, last, value,
                     kept);
}

void KeepRangeOrdered(const std::string& asset, std::int32_t& minimum, std::int32_t& maximum) {
  if (minimum <= maximum) return;
  Engine::Log::Error("{}.json: 'minimum' {} is above 'maximum' {}; it keeps its default 0", asset, minimum, maximum);
  minimum = 0;
  if (minimum <= maximum) return;
  Engine::Log::Error("{}.json: 'maximum' {} is below 0; it keeps its default {}", asset, maximum, Largest);
  maximum = Largest;
}

}  // namespace Vessik::Economy
