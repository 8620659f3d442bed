#pragma once
// The analytics service of desktop runs: every event is appended as one JSON
// line ({"time": UTC, "event": kind, ...}) to "analytics.jsonl" in the data
// folder. A receipt is written only as its SHA-256 (hex), and so is the
// signature. Text that is not valid UTF-8 is written with its bad bytes
// replaced by U+FFFD, with one warning for the event. Events that can not be
// written (the file is a named pipe, the folder is read-only) are dropped with
// one warning for the run.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxAnalytics : public AnalyticsService {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  explicit SandboxAnalytics(Game& game);

  void Initialize() override;
  void NewDesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt) override;
  void NewProgressionEvent(ProgressionStatus status, std::string_view progression) override;
  void NewBusinessEvent(const BusinessEvent& event) override;
  void AdRevenue(const AdImpression& impression) override;

 private:
  void Append(const nlohmann::json& line);

  std::filesystem::path path;  // empty: no data folder, events are dropped
  bool writeFailed = false;     // warned once; later events are dropped silently
};

}  // namespace Vessik::Engine::Services
