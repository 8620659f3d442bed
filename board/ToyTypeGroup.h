#pragma once
// The colour group of a toy kind; the Palomir level spawn draws from every
// real group (all but None).
#include <cstdint>
#include <string_view>

namespace Vessik::Toys {

enum class ToyTypeGroup : std::int32_t {
  None = 0, Red = 1, Green = 2, Brown = 3, Black = 4, LightBrown = 5, Grey = 6,
  Orange = 7, Blue = 8, Yellow = 9, Purple = 10, Beige = 11, Pink = 12,
};

// The number of names of ToyTypeGroup; the real groups are one fewer.
inline constexpr int ToyTypeGroupNameCount = 13;

std::string_view ToString(ToyTypeGroup group);

}  // namespace Vessik::Toys
