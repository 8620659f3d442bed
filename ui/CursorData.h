#pragma once
// One range of the claim bar: the multiplier that applies while the cursor is
// at most `maxDistance` canvas units from the bar's centre.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Vessik::UI {

struct CursorData {
  std::int32_t multiplier = 1;
  float maxDistance = 0;  // canvas units from the centre
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CursorData, multiplier, maxDistance)

}  // namespace Vessik::UI
