/*
 * Makes the version label; the overload without arguments hands the running app's version to the
 * other one.
 */
#include "foundation/ApplicationExtensions.h"

#include "platform/services/AppInfoService.h"

namespace Vessik::Core {

std::string ApplicationExtensions::GetVersionNumber(std::string_view version) {
  // Tested first, because substr(1) on an empty view would throw.
  if (version.empty()) return "v";
  if (version.find('.') != std::string_view::npos) return "v" + std::string(version);
  return "v" + std::string(version.substr(0, 1)) + "." + std::string(version.substr(1));
}

std::string ApplicationExtensions::GetVersionNumber() {
  return GetVersionNumber(Engine::Services::AppInfoService::Current().Version());
}

}  // namespace Vessik::Core
