#pragma once
// The analytics service of tests: keeps every event in memory, in order.
// Install it before the game sends anything: auto& analytics = RecordingAnalytics::Install(game);
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class RecordingAnalytics : public AnalyticsService {
 public:
  struct Design {
    std::string name;
    std::optional<float> value;
    bool operator==(const Design&) const = default;
  };
  struct Progression {
    ProgressionStatus status;
    std::string name;
    bool operator==(const Progression&) const = default;
  };

  // Makes it the analytics service of `game`.
  static RecordingAnalytics& Install(Game& game);

  void Initialize() override { ++initializeCount; }
  void NewDesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt) override;
  void NewProgressionEvent(ProgressionStatus status, std::string_view progression) override;
  void NewBusinessEvent(const BusinessEvent& event) override { businessEvents.push_back(event); }
  void AdRevenue(const AdImpression& impression) override { adRevenues.push_back(impression); }

  void Clear();

  int initializeCount = 0;
  std::vector<Design> designEvents;
  std::vector<Progression> progressionEvents;
  std::vector<BusinessEvent> businessEvents;
  std::vector<AdImpression> adRevenues;
};

}  // namespace Vessik::Engine::Services
