/*
 * Loads the authored review answer, turning the request text into the requestFails flag.
 */
#include "platform/services/SandboxReviewSettings.h"

#include <fmt/format.h>

namespace Vessik::Engine::Services {

void SandboxReviewSettings::ReadFields(AssetFields& fields) {
  std::string request;
  fields("request", request)("errorText", errorText);
  if (request == "ticket" || request == "error") {
    // Empty text reaches neither branch: the flag keeps its value and nothing is reported.
    requestFails = request == "error";
  } else if (!request.empty()) {
    fields.ReportBadValue("request", fmt::format("is \"{}\", not ticket or error", request));
  }
}

}  // namespace Vessik::Engine::Services
