/*
 * Runs each ad unit of each format through the states Empty, Loading, Ready, Showing and back to
 * Empty. An accepted Load or Show changes the state at once, while the events it causes wait in a
 * queue that After fills and Deliver empties in the input phase. Load leads to FinishLoad, and
 * Show leads to Close, reached from a timer or from the panel's button, whichever comes first.
 * Each show carries a number, so a timer or button left over from an earlier show changes nothing.
 */
#include "platform/services/SandboxAdService.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace Vessik::Engine::Services {

// Fills are drawn from the game's seed, so the same seed and the same order of loads give the same
// fills.
SandboxAdService::SandboxAdService(Game& game) : game(game), fillDraws(game.Options().seed), panel(game) {
  inputPhase = game.Phases().input.Subscribe(*this, [this] { Deliver(); });
}

SandboxAdService& SandboxAdService::Install(Game& game) {
  auto& installed = game.InstallModule<AdService>(std::make_unique<SandboxAdService>(game));
  return static_cast<SandboxAdService&>(installed);
}

const SandboxAdSettings& SandboxAdService::Settings() const {
  auto* authored = game.Assets().Find<SandboxAdSettings>(SandboxAdSettings::AssetName);
  return authored ? *authored : defaults;
}

void SandboxAdService::Initialize() {
  // Repeated calls are ignored while one is under way or once it has succeeded. After a failure
  // both flags are false, so the game may try again.
  if (initialized || initializing) return;
  initializing = true;
  const auto& settings = Settings();
  using Outcome = SandboxAdSettings::Initialization;
  if (settings.initialization == Outcome::Fail) {
    After(0, [this] {
      initializing = false;
      Log::Warning("Sandbox ads: initialisation failed (as SandboxAdSettings says)");
    });
    return;
  }
  double delay = settings.initialization == Outcome::Slow ? settings.initializationSeconds : 0;
  After(delay, [this] {
    initializing = false;
    // Set before the event, so a listener that calls Load straight away finds the service up.
    initialized = true;
    Initialized.Invoke();
  });
}

SandboxAdService::UnitState& SandboxAdService::StateOf(AdFormat format, const std::string& unit) {
  // A unit not seen before is added here as Empty, the enum's zero value; the const overload
  // reports Empty without adding it.
  return units[static_cast<int>(format)][unit];
}

SandboxAdService::UnitState SandboxAdService::StateOf(AdFormat format, const std::string& unit) const {
  const auto& table = units[static_cast<int>(format)];
  auto it = table.find(unit);
  return it == table.end() ? UnitState::Empty : it->second;
}

void SandboxAdService::Load(AdFormat format, const std::string& unit) {
  UnitState& state = StateOf(format, unit);
  if (state != UnitState::Empty) return;
  // Counts accepted requests, including those that fail below for want of initialisation, but not
  // those ignored above.
  ++loads[static_cast<int>(format)];
  // The state stays Empty here, so the unit can be loaded again later.
  if (!initialized) {
    After(0, [this, format, unit] { Events(format).LoadFailed.Invoke(unit, "the service is not initialised"); });
    return;
  }
  state = UnitState::Loading;
  After(Settings().loadSeconds, [this, format, unit] { FinishLoad(format, unit); });
}

void SandboxAdService::FinishLoad(AdFormat format, const std::string& unit) {
  // A fill rate of 1 always fills and 0 never does.
  bool filled = fillDraws.Unit() < Settings().fillRate || Settings().fillRate >= 1;
  // Changed before the event goes out, so a Loaded listener may call Show at once and a LoadFailed
  // listener may call Load again.
  StateOf(format, unit) = filled ? UnitState::Ready : UnitState::Empty;
  if (filled) {
    Events(format).Loaded.Invoke(unit);
  } else {
    Events(format).LoadFailed.Invoke(unit, "no fill");
  }
}

bool SandboxAdService::IsReady(AdFormat format, const std::string& unit) const {
  return StateOf(format, unit) == UnitState::Ready;
}

void SandboxAdService::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  UnitState& state = StateOf(format, unit);
  // A failed show leaves the state alone: a unit still loading goes on loading.
  if (state != UnitState::Ready) {
    After(0, [this, format, unit] { Events(format).DisplayFailed.Invoke(unit, "no ad is ready"); });
    return;
  }
  state = UnitState::Showing;
  // Queued before the closing timer below. Deliver keeps the order of queueing, so Displayed comes
  // before Hidden even when showSeconds is 0.
  After(0, [this, format, unit, placement] {
    Events(format).Displayed.Invoke(unit);
    ImpressionReported.Invoke(AdImpression{NetworkName, unit, std::string(ToString(format)), placement, ImpressionRevenue});
  });
  const int number = ++shows;
  const double seconds = Settings().showSeconds;
  showNumbers[static_cast<int>(format)][unit] = number;
  // There is one such record for all units: a show of another unit takes it over, while the
  // earlier ad still closes by its own timer.
  onScreen = OnScreen{format, unit, placement, game.Frame().realSeconds + seconds, number};
  // The length is fixed when the show starts, but videoWatchedToEnd is read when it ends.
  After(seconds, [this, format, unit, number] {
    if (IsStillShowing(format, unit, number)) Close(format, unit, Settings().videoWatchedToEnd);
  });
  // Drawn at once, so no touch of this frame's end or the next reaches the game.
  if (!game.Options().headless) ShowPanel();
}

// Needs onScreen to be set. The button keeps its own copies of the values, since onScreen may be
// empty or describe another show by the time it is pressed.
void SandboxAdService::ShowPanel() {
  const bool video = onScreen->format == AdFormat::Rewarded;
  const AdFormat format = onScreen->format;
  const std::string unit = onScreen->unit;
  const int number = onScreen->number;
  panel.Show(video ? "Sandbox rewarded video" : "Sandbox interstitial ad", PanelLines(),
             {{video ? "Close without reward" : "Close", [this, format, unit, number] {
                 if (IsStillShowing(format, unit, number)) Close(format, unit, false);
               }}});
}

std::vector<std::string> SandboxAdService::PanelLines() const {
  double left = std::max(0.0, onScreen->closesAt - game.Frame().realSeconds);
  std::vector<std::string> lines;
  if (!onScreen->placement.empty()) lines.push_back("Placement: " + onScreen->placement);
  lines.push_back("Ad unit: " + onScreen->unit);
  // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only once the time has run out.
  lines.push_back(fmt::format("{} s left", static_cast<int>(std::ceil(left))));
  if (onScreen->format == AdFormat::Rewarded) {
    lines.push_back(Settings().videoWatchedToEnd ? "Pays its reward at the end" : "Closed before its reward, as set");
  }
  return lines;
}

bool SandboxAdService::IsStillShowing(AdFormat format, const std::string& unit, int number) const {
  const auto& numbers = showNumbers[static_cast<int>(format)];
  auto it = numbers.find(unit);
  // The state alone is not enough. If show 1 is closed early and the unit is loaded and shown
  // again as show 2, the timer of show 1 finds Showing but the number 2, and does nothing.
  return StateOf(format, unit) == UnitState::Showing && it != numbers.end() && it->second == number;
}

void SandboxAdService::Close(AdFormat format, const std::string& unit, bool watchedToEnd) {
  // Emptied before any event, so a Hidden listener can load the next ad at once.
  StateOf(format, unit) = UnitState::Empty;
  // The panel may by now belong to another unit's ad, which must stay up.
  if (onScreen && onScreen->format == format && onScreen->unit == unit) {
    onScreen.reset();
    panel.Hide();
  }
  const auto& settings = Settings();
  bool rewarded = format == AdFormat::Rewarded && watchedToEnd;
  if (rewarded && !settings.rewardAfterHidden) Events(format).RewardReceived.Invoke(unit);
  Events(format).Hidden.Invoke(unit);
  if (rewarded && settings.rewardAfterHidden) {
    // Goes through the queue, so the reward arrives in a later delivery than Hidden; without
    // rewardAfterHidden it comes just before Hidden.
    After(0, [this, format, unit] { Events(format).RewardReceived.Invoke(unit); });
  }
}

// True from the call to Show, before Displayed has been delivered.
bool SandboxAdService::IsShowing() const {
  for (const auto& table : units) {
    for (const auto& [unit, state] : table) {
      if (state == UnitState::Showing) return true;
    }
  }
  return false;
}

// Creating a banner again resets it to hidden with a white background.
void SandboxAdService::CreateBanner(const std::string& unit) { banners[unit] = Banner{}; }

void SandboxAdService::SetBannerBackgroundColor(const std::string& unit, Color color) {
  banners[unit].background = color;
}

void SandboxAdService::ShowBanner(const std::string& unit) {
  auto it = banners.find(unit);
  if (it == banners.end()) {
    Log::Warning("Sandbox ads: no banner was created for unit {}", unit);
    return;
  }
  it->second.shown = true;
}

void SandboxAdService::HideBanner(const std::string& unit) {
  if (auto it = banners.find(unit); it != banners.end()) it->second.shown = false;
}

bool SandboxAdService::IsBannerShown(const std::string& unit) const {
  auto it = banners.find(unit);
  return it != banners.end() && it->second.shown;
}

void SandboxAdService::After(double seconds, std::function<void()> deliver) {
  // At least one frame later: events never arrive inside the call that caused them.
  double due = game.Frame().realSeconds + std::max(seconds, 0.0);
  // Even a delay of 0 waits for Deliver to run; a negative delay counts as 0.
  pending.push_back(Pending{due, std::move(deliver)});
}

void SandboxAdService::Deliver() {
  double now = game.Frame().realSeconds;
  std::vector<Pending> due;
  // Entries not yet due stay in front, and both groups keep their order. At now = 10, dues of 10,
  // 12 and 9 leave 12 waiting and run 10, then 9: the order of asking, not of due time.
  auto split = std::stable_partition(pending.begin(), pending.end(), [&](const Pending& p) { return p.due > now; });
  std::move(split, pending.end(), std::back_inserter(due));
  // Due entries leave the queue before any of them runs, because a listener may call Load or Show,
  // which adds to pending. What it adds waits for the next Deliver.
  pending.erase(split, pending.end());
  for (auto& event : due) event.deliver();
  // Done after the events, so an ad that has just closed is not redrawn; this is what makes the
  // seconds count down.
  if (onScreen && panel.IsShown()) panel.SetLines(PanelLines());
}

}  // namespace Vessik::Engine::Services
