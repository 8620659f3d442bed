#pragma once
// The version text of the settings screen.
#include <string>
#include <string_view>

namespace Vessik::Core {

struct ApplicationExtensions {
  // "v" + the version: "1.2.3" gives "v1.2.3"; a version without dots puts
  // one after its first character ("123" gives "v1.23").
  static std::string GetVersionNumber(std::string_view version);
  // The same for the running app's version.
  static std::string GetVersionNumber();
};

}  // namespace Vessik::Core
