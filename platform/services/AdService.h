#pragma once
// The ad-mediation service: rewarded videos and interstitials by ad unit,
// and a banner at the bottom centre of the screen. Its events arrive on the
// main thread, never inside the call that caused them. The running game's
// service is the installed module (a test may install its own), else the
// sandbox, made on first use.
//
// An ad unit holds at most one ad: Load fetches one (loaded or load failed),
// Show plays the loaded one (displayed, then hidden; or display failed), and
// a rewarded video watched to the end also reports its reward. A load asked
// for while the unit is loading, holds an ad or shows one is ignored.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/services/AnalyticsService.h"

namespace Vessik::Engine::Services {

enum class AdFormat { Rewarded, Interstitial };

// The events of one format; each names the ad unit.
struct AdEvents {
  Event<const std::string&> Loaded;
  Event<const std::string&, const std::string&> LoadFailed;     // unit, reason
  Event<const std::string&> Displayed;
  Event<const std::string&, const std::string&> DisplayFailed;  // unit, reason
  Event<const std::string&> Clicked;
  Event<const std::string&> Hidden;
  Event<const std::string&> RewardReceived;                     // rewarded videos only
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetServiceKey(std::string key) = 0;
  // Raises Initialized once the service is up; a failure is only logged.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& unit) = 0;  // at the bottom centre, hidden
  virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  AdEvents& Events(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }

  Event<> Initialized;
  // One report per paid impression (the analytics revenue hook listens).
  Event<const AdImpression&> ImpressionReported;

  // The running game's service.
  static AdService& Current();

 private:
  AdEvents rewarded;
  AdEvents interstitial;
};

std::string_view ToString(AdFormat format);

}  // namespace Vessik::Engine::Services
