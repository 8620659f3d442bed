#pragma once
// A game with a 1000 × 2000 pixel screen, a popup manager and helpers that
// build popups the way a scene builder does: a full-screen canvas with an
// audio source, a panel and two jump buttons, woken once their fields are set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/StorageFixture.h"
#include "foundation/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::UI {

using Engine::SceneObject;
using Engine::Widgets::Canvas;
using Engine::Widgets::Image;
using Engine::Widgets::RectTransform;

class PopupFixture : public ::testing::Test {
 protected:
  PopupFixture() {
    Engine::Screen::State().SetSize(1000, 2000);
    manager = &SceneObject::Create("PopupManager").Add<PopupManager>();
  }

  static RectTransform& MakeRect(const std::string& name, Engine::Transform* parent, glm::vec2 size) {
    auto& rect = static_cast<RectTransform&>(
        SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta(size);
    return rect;
  }
  Popup& Key(const std::string& name) { return game.game().Assets().Add<Popup>(name); }

  // A registered popup under `key`: a full-screen image on the canvas, a
  // panel, and two buttons on the panel.
  PopupController& MakePopup(const std::string& name, Popup& key) {
    Engine::World::WakeHold hold(game.game().Objects());
    RectTransform& root = MakeRect(name, nullptr, {100, 100});
    root.Owner().Add<Canvas>();
    root.Owner().Add<Engine::Audio::AudioSource>();
    RectTransform& blocker = MakeRect(name + "Blocker", &root, {0, 0});
    blocker.SetAnchors({0, 0}, {1, 1});
    blocker.Owner().Add<Image>();
    RectTransform& panel = MakeRect(name + "Panel", &root, {600, 400});
    auto& controller = root.Owner().Add<PopupController>();
    controller.popup = &key;
    controller.panel = &panel;
    controller.positiveButton = &MakeButton(name + "Yes", panel);
    controller.negativeButton = &MakeButton(name + "No", panel);
    manager->popupControllers.emplace_back(controller);
    return controller;
  }
  static ButtonWithJumpAnimation& MakeButton(const std::string& name, RectTransform& parent) {
    RectTransform& rect = MakeRect(name, &parent, {200, 80});
    rect.Owner().Add<Image>();
    return rect.Owner().Add<ButtonWithJumpAnimation>();
  }
  static void Click(ButtonWithJumpAnimation& button) {
    Engine::PointerEvent data;
    button.OnClick(data);
  }
  // The player's switches, sound on, saved under the test storage keys.
  Core::Settings& AddSettings() {
    auto& assets = game.game().Assets();
    assets.Add<Core::StorageSettings>(Core::StorageSettings::AssetName,
                                      {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
    return assets.Add<Core::Settings>("Settings");
  }
  Engine::Audio::AudioClip& Clip(const std::string& name) { return game.game().Assets().Add<Engine::Audio::AudioClip>(name); }
  // The names of the clips played so far, in order.
  static std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& sound : Engine::Audio::AudioOutput::Current().Played()) names.push_back(sound.clip);
    return names;
  }
  static Canvas& CanvasOf(PopupController& popup) { return *popup.Owner().Get<Canvas>(); }
  static float PanelScale(PopupController& popup) { return popup.panel->LocalScale().x; }
  // The top interface hit under a screen point, by object name.
  static std::string TopHitAt(glm::vec2 screen) {
    Engine::PointerEvent data;
    data.position = screen;
    std::vector<Engine::PointerHit> hits;
    for (auto* picker : Engine::Game::Current().Module<Engine::PointerPickers>().All()) {
      if (picker->IsUI()) picker->Pick(data, hits);
    }
    return hits.empty() ? "" : hits.front().object->Name();
  }

  Testing::TestGame game;
  PopupManager* manager = nullptr;
};

}  // namespace Vessik::UI
