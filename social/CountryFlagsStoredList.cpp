/*
 * Finds the stored flag name for a country code, falling back to the US flag, then to an empty
 * string.
 */
#include "social/CountryFlagsStoredList.h"

#include <algorithm>

namespace Vessik::LeaderBoard {

std::string CountryFlagsStoredList::GetFlagByCountryCode(const std::string& code) const {
  for (const std::string& wanted : {"flag-" + code, std::string("flag-us")}) {
    if (std::find(CountryFlags.begin(), CountryFlags.end(), wanted) != CountryFlags.end()) return wanted;
  }
  return {};
}

}  // namespace Vessik::LeaderBoard
