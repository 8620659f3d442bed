#pragma once
// The ad service of desktop and headless runs. It acts like a mediation
// service from the game's side, as SandboxAdSettings says (read at each
// call, so a test may change them meanwhile; without the asset, its
// defaults): initialisation after a frame, after a delay, or failing; loads
// that take their latency and then fill or fail; shows that are displayed
// in the next frame and close on their own after the authored time. Every
// event is delivered in the input phase of a later frame, on real time, so
// stopped game time does not hold an ad on screen. In a windowed run an ad
// on screen is drawn as a sandbox panel (what plays, the seconds left, and a
// close button that ends it at once: a video closed early pays nothing);
// headless runs show nothing and answer as authored.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Random.h"
#include "platform/services/AdService.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/services/SandboxPanel.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxAdService : public AdService, public Object {
 public:
  static constexpr const char* NetworkName = "Sandbox";
  static constexpr double ImpressionRevenue = 0.01;  // US dollars per impression

  explicit SandboxAdService(Game& game);
  // Makes a sandbox the ad service of `game` (before anything asks for one).
  static SandboxAdService& Install(Game& game);

  void SetServiceKey(std::string key) override { serviceKey = std::move(key); }
  void Initialize() override;
  bool IsInitialized() const override { return initialized; }

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

  void CreateBanner(const std::string& unit) override;
  void SetBannerBackgroundColor(const std::string& unit, Color color) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;

  const std::string& ServiceKey() const { return serviceKey; }
  bool IsBannerShown(const std::string& unit) const;
  bool IsShowing() const;  // a video or interstitial is on screen
  const SandboxPanel& Panel() const { return panel; }
  int LoadCount(AdFormat format) const { return loads[static_cast<int>(format)]; }

 private:
  enum class UnitState { Empty, Loading, Ready, Showing };
  struct Banner {
    bool shown = false;
    Color background = Color::White();
  };
  struct OnScreen {
    AdFormat format;
    std::string unit;
    std::string placement;
    double closesAt;  // real seconds since start
    int number;       // which show it is
  };
  struct Pending {
    double due;  // real seconds since start
    std::function<void()> deliver;
  };

  const SandboxAdSettings& Settings() const;
  UnitState& StateOf(AdFormat format, const std::string& unit);
  UnitState StateOf(AdFormat format, const std::string& unit) const;
  void After(double seconds, std::function<void()> deliver);
  void Deliver();
  void FinishLoad(AdFormat format, const std::string& unit);
  void Close(AdFormat format, const std::string& unit, bool watchedToEnd);
  // The show `number` of the unit has not closed yet (closed early, it has).
  bool IsStillShowing(AdFormat format, const std::string& unit, int number) const;
  void ShowPanel();
  std::vector<std::string> PanelLines() const;

  Game& game;
  SandboxAdSettings defaults;
  RandomSource fillDraws;  // apart from the game's source, so ads change no game draw
  std::string serviceKey;
  bool initialized = false;
  bool initializing = false;
  std::map<std::string, UnitState> units[2];
  std::map<std::string, Banner> banners;
  std::vector<Pending> pending;
  int loads[2] = {0, 0};
  int shows = 0;
  std::map<std::string, int> showNumbers[2];  // the latest show of each unit
  std::optional<OnScreen> onScreen;  // the ad the panel draws
  SandboxPanel panel;
  Connection inputPhase;
};

}  // namespace Vessik::Engine::Services
