#pragma once
// The country flags, each a drawing named "flag-" + a lower-case two-letter
// country code (authored).
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::LeaderBoard {

class CountryFlagsStoredList : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("CountryFlags", CountryFlags); }

  // The flag named "flag-" + `code`, else "flag-us", else none (empty).
  std::string GetFlagByCountryCode(const std::string& code) const;

  std::vector<std::string> CountryFlags;  // drawing names
};

}  // namespace Vessik::LeaderBoard
