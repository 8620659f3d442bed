#pragma once
// A Tavolin game played as a player plays it, for the whole-game benchmarks:
// the menu's play through the booster popup, toys tapped into the rack, and a
// won level's popups on to the next level's booster popup and its play.
// Each road returns false, with `failure` set, when the game did not follow.
#include <algorithm>
#include <functional>
#include <string>

#include "BoardTaps.h"
#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::Bench {

class LevelPlayer {
 public:
  explicit LevelPlayer(Testing::TestGameOptions options) : harness(options) {
    Engine::Screen::State().SetSize(1080, 1920);
    Scenes::StartGame(harness.game());
    auto& ads = harness.game().Assets().Get<Engine::Services::SandboxAdSettings>(
        Engine::Services::SandboxAdSettings::AssetName);
    ads.fillRate = 1;  // every video loads and plays to its end in 1 s
    ads.showSeconds = 1;
  }

  Engine::Game& game() { return harness.game(); }

  bool ToMenu() {
    if (!Until([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600, "the menu never loaded")) {
      return false;
    }
    harness.StepSeconds(3);  // the ad service comes up
    return true;
  }

  // The menu's play, through the booster popup, to the level's toys armed.
  bool PlayFromMenu() {
    if (!Tap("PlayButton")) return false;
    harness.StepSeconds(0.3);
    if (IsOpen("PowerUpChoicePopupPreGame") && !Tap("PowerUpChoicePopupPreGamePlay")) return false;
    return Until([] { return Levels::GameplayManager::InstanceExists(); }, 120, "no level started") && ToysArmed();
  }

  // Three toys of one kind into the rack, until they have merged.
  bool Merge() {
    auto kinds = Toys::ToyPool::Instance()->Kinds();  // a copy: merges change the registry
    for (const auto& [id, toys] : kinds) {
      if (toys.size() < 3) continue;
      std::string kind = id;
      for (int i = 0; i < 3; ++i) {
        if (!Testing::BoardTaps::SendOne(harness, kind)) return Fail("a toy of " + kind + " could not be tapped");
      }
      auto merged = [&] {
        const auto& left = Toys::ToyPool::Instance()->Kinds();
        return std::none_of(left.begin(), left.end(), [&](const auto& entry) { return entry.first == kind; });
      };
      return Until(merged, 300, kind + " never merged");
    }
    return Fail("no kind has three toys left");
  }

  // The rest of the board cleared, and on through the win's popups to the
  // next level's booster popup.
  bool Win() {
    Testing::BoardTaps::ClearKinds(harness, 0);
    if (!Until([&] { return IsOpen("RateUsPopup") || IsOpen("ClaimStarPopup"); }, 1200, "the win showed no popup")) {
      failure += ", " + std::to_string(Testing::BoardTaps::LiveToys()) + " toys left";
      for (const char* key : {"OutOfBoxPopup", "TimeIsUpPopup", "FailedPopup", "PausePopup", "LifePopup"}) {
        if (IsOpen(key)) failure += std::string(", ") + key + " open";
      }
      return false;
    }
    if (IsOpen("RateUsPopup") && !TapWhenShown("RateUsPopupContinue")) return false;
    if (!TapWhenShown("ClaimStarPopupClaim")) return false;
    if (!Until([&] { return IsOpen("UnlockedToysPopup") || IsOpen("PowerUpChoicePopupInGame"); }, 600,
               "no booster popup after the claim")) {
      return false;
    }
    if (IsOpen("UnlockedToysPopup") && !TapWhenShown("UnlockedToysPopupContinue")) return false;
    return Until([&] { return IsOpen("PowerUpChoicePopupInGame"); }, 300, "the booster popup never opened");
  }

  // The booster popup's play, to the next level's toys armed.
  bool PlayNextLevel() { return TapWhenShown("PowerUpChoicePopupInGamePlay") && ToysArmed(); }

  Testing::TestGame harness;
  std::string failure;

 private:
  bool Fail(std::string why) {
    failure = std::move(why);
    return false;
  }
  bool Until(const std::function<bool()>& condition, int frames, const std::string& why) {
    return harness.StepUntil(condition, frames) ? true : Fail(why);
  }
  bool Tap(const std::string& name) {
    auto tapped = harness.Tap(name);
    return tapped ? true : Fail(tapped.message());
  }
  bool TapWhenShown(const std::string& name) {
    bool shown = Until(
        [&] {
          auto* object = Engine::FindNamed(name);
          return object && object->IsActive() && object->transform().WorldScale().x > 0.99f;
        },
        900, name + " never showed");
    if (!shown) return false;
    harness.StepSeconds(0.3);  // a popup's opening animation
    return Tap(name);
  }
  bool IsOpen(const std::string& key) {
    auto* manager = UI::PopupManager::Instance();
    auto* popup = manager ? manager->GetPopupController(&game().Assets().Get<UI::Popup>(key)) : nullptr;
    return popup && popup->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  bool ToysArmed() {
    return Until([&] { return !IsOpen("DisableTouchPanel") && Testing::BoardTaps::LiveToys() > 0; }, 900,
                 "the toys never came");
  }
};

}  // namespace Vessik::Bench
