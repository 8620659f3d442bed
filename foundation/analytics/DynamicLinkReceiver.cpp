/*
 * Joins host and path with nothing between, so the path brings its own leading slash.
 */
#include "foundation/analytics/DynamicLinkReceiver.h"

namespace Vessik::Analytics {

std::string DynamicLinkReceiver::Address(std::string_view path) const {
  if (!settings || settings->host.empty()) return {};
  return "https://" + settings->host + std::string(path);
}

}  // namespace Vessik::Analytics
