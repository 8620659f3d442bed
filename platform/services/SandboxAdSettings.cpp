#include "platform/services/SandboxAdSettings.h"

#include <limits>

#include "platform/engine/Log.h"

namespace Vessik::Engine::Services {

namespace {
constexpr double Unbounded = std::numeric_limits<double>::max();

void ReadInRange(AssetFields& fields, const std::string& file, const char* key, double& field,
                 double maximum = Unbounded) {
  double value = field;
  fields(key, value);
  if (value >= 0 && value <= maximum) {
    field = value;
    return;
  }
  std::string range = maximum == Unbounded ? "0 or more" : fmt::format("from 0 to {}", maximum);
  Log::Error("{}: '{}' must be {}, not {}; it keeps its default {}", file, key, range, value, field);
}
}  // namespace

void SandboxAdSettings::ReadFields(AssetFields& fields) {
  const std::string file = Name() + ".json";
  std::string outcome;
  fields("initialization", outcome);
  if (outcome == "succeed") {
    initialization = Initialization::Succeed;
  } else if (outcome == "fail") {
    initialization = Initialization::Fail;
  } else if (outcome == "slow") {
    initialization = Initialization::Slow;
  } else if (!outcome.empty()) {
    Log::Error("{}: 'initialization' must be succeed, fail or slow, not \"{}\"; it keeps its default succeed", file,
               outcome);
  }
  ReadInRange(fields, file, "initializationSeconds", initializationSeconds);
  ReadInRange(fields, file, "fillRate", fillRate, 1);
  ReadInRange(fields, file, "loadSeconds", loadSeconds);
  ReadInRange(fields, file, "showSeconds", showSeconds);
  fields("videoWatchedToEnd", videoWatchedToEnd)("rewardAfterHidden", rewardAfterHidden);
}

}  // namespace Vessik::Engine::Services
