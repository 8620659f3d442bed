/*
 * Loads the sandbox's ad settings over the defaults already in the object. Numbers are read into a
 * temporary and taken over only when in range, so a bad one is reported and the default stays.
 */
#include "platform/services/SandboxAdSettings.h"

#include <limits>

#include <fmt/format.h>

namespace Vessik::Engine::Services {

namespace {
constexpr double Unbounded = std::numeric_limits<double>::max();

// The test names what is accepted, so a NaN fails it too and is reported. With a maximum of 1, a
// value of 1.5 is reported and the field is left alone.
void ReadInRange(AssetFields& fields, const char* key, double& field, double maximum = Unbounded) {
  double value = field;
  fields(key, value);
  if (value >= 0 && value <= maximum) {
    field = value;
    return;
  }
  std::string range = maximum == Unbounded ? "0 or more" : fmt::format("from 0 to {}", maximum);
  fields.ReportBadValue(key, fmt::format("is {}, not {}", value, range));
}
}  // namespace

void SandboxAdSettings::ReadFields(AssetFields& fields) {
  std::string outcome;
  fields("initialization", outcome);
  if (outcome == "succeed") {
    initialization = Initialization::Succeed;
  } else if (outcome == "fail") {
    initialization = Initialization::Fail;
  } else if (outcome == "slow") {
    initialization = Initialization::Slow;
  } else if (!outcome.empty()) {
    // An empty text means nothing was authored, so the default stays without an error.
    fields.ReportBadValue("initialization", fmt::format("is \"{}\", not succeed, fail or slow", outcome));
  }
  ReadInRange(fields, "initializationSeconds", initializationSeconds);
  ReadInRange(fields, "fillRate", fillRate, 1);
  ReadInRange(fields, "loadSeconds", loadSeconds);
  ReadInRange(fields, "showSeconds", showSeconds);
  fields("videoWatchedToEnd", videoWatchedToEnd)("rewardAfterHidden", rewardAfterHidden);
}

}  // namespace Vessik::Engine::Services
