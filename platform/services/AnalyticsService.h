#pragma once
// The analytics service the game reports to. Sending is fire-and-forget:
// nothing is returned and no failure reaches the game. The running game's
// service is the installed module (tests install a RecordingAnalytics),
// else the sandbox, made on first use.
#include <optional>
#include <string>
#include <string_view>

namespace Vessik::Engine::Services {

enum class ProgressionStatus { Start, Complete, Fail };

// A completed store purchase.
struct BusinessEvent {
  std::string currency;  // the store's currency code ("EUR")
  int amount = 0;        // the localised price, in whole currency units
  std::string itemType;
  std::string itemId;
  std::string cartType;
  std::string receipt;    // the store's receipt, never kept in the clear
  std::string signature;
};

// One paid advertisement impression, as the ad-mediation service reports it.
struct AdImpression {
  std::string adNetwork;
  std::string adUnitId;
  std::string adFormat;   // "Video", "Inter", "Banner"
  std::string placement;
  double revenue = 0;     // US dollars
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void Initialize() = 0;
  // A design event, with or without a value.
  virtual void NewDesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt) = 0;
  // A progression event with its status and one progression name.
  virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
  virtual void NewBusinessEvent(const BusinessEvent& event) = 0;
  // The advertisement-revenue hook: one call per impression report.
  virtual void AdRevenue(const AdImpression& impression) = 0;

  // The running game's service.
  static AnalyticsService& Current();
};

std::string_view ToString(ProgressionStatus status);

}  // namespace Vessik::Engine::Services
