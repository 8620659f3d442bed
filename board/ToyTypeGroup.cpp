/*
 * Names a colour group by using its enum value as a table index.
 */
#include "board/ToyTypeGroup.h"

#include <array>

namespace Vessik::Toys {

std::string_view ToString(ToyTypeGroup group) {
  static constexpr std::array<std::string_view, ToyTypeGroupNameCount> names{
      "None", "Red", "Green", "Brown", "Black", "LightBrown", "Grey", "Orange", "Blue", "Yellow", "Purple", "Beige", "Pink"};
  // A negative value becomes a huge index here and so gives Unknown.
  auto index = static_cast<std::size_t>(group);
  return index < names.size() ? names[index] : std::string_view("Unknown");
}

}  // namespace Vessik::Toys
