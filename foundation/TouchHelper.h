#pragma once
// What of the interface lies under the pointer: the primary touch when a
// finger is down, else the mouse.
#include <string>
#include <vector>

namespace Vessik::Core {

struct TouchHelper {
  static bool IsPointerOverUIObject();
  // The tags of every interface object hit there, best hit first.
  static std::vector<std::string> GetTagPointerOverUIObject();
};

}  // namespace Vessik::Core
