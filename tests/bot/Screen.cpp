/*
 * LookAtScreen copies the state of the running game into one Screen: scenes, open popups, buttons
 * within reach, and the level, lives and toy counts. Touchable and TouchPointOf both rest on
 * TopAt, which asks the game's pointer router what lies under a point, so covered things are left
 * out. The methods of Screen read only the copied values, so an earlier look can still be compared
 * with a later one.
 */
#include "bot/Screen.h"

#include <algorithm>
#include <utility>

#include "board/ToyPool.h"
#include "economy/Resource.h"
#include "flows/BoardTaps.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PopupController.h"

namespace Vessik::Testing::Bot {

namespace {
constexpr float SmallestButton = 20;  // pixels: a button still growing in is not aimed at

Engine::SceneObject* TopAt(glm::vec2 point) {
  Engine::PointerEvent probe;
  probe.position = point;
  std::vector<Engine::PointerHit> hits;
  Engine::PointerRouter::Current().HitsAt(probe, hits);
  // Takes the router's first hit as the one on top; null means nothing is there.
  return hits.empty() ? nullptr : hits.front().object.Get();
}

std::optional<TouchableButton> Touchable(UI::ButtonWithJumpAnimation& button) {
  if (!button.IsEnabled() || !button.Interactable()) return std::nullopt;
  auto* rect = Engine::Widgets::RectTransform::Of(button);
  if (!rect) return std::nullopt;
  // Root canvases above the button are fitted to the screen before the corners are read, since the
  // size and centre tests below work in screen pixels.
  for (Engine::Transform* at = rect; at; at = at->Parent()) {
    auto* canvas = at->Owner().Get<Engine::Widgets::Canvas>();
    if (canvas && canvas->IsRoot()) canvas->FitToScreen();
  }
  auto corners = rect->WorldCorners();
  glm::vec2 low(corners[0]), high(corners[0]);
  glm::vec2 sum(0.0f);
  for (const auto& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
    sum += glm::vec2(corner);
  }
  // Both sides must reach the limit: a button 300 wide and 19 high is left out.
  if (high.x - low.x < SmallestButton || high.y - low.y < SmallestButton) return std::nullopt;
  glm::vec2 centre = sum / 4.0f;
  // A finger touches the screen only: a page slid off it holds no button.
  bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(Engine::Screen::Width()) &&
                  centre.y <= static_cast<float>(Engine::Screen::Height());
  if (!onScreen) return std::nullopt;
  Engine::SceneObject* top = TopAt(centre);
  // The hit may be a part inside the button, such as its label. Anything else on top means the
  // button is covered.
  if (!top || !top->transform().IsChildOf(button.Owner().transform())) return std::nullopt;
  return TouchableButton{button.Owner().Name(), centre};
}

bool CanvasShown(const Engine::SceneObject& object) {
  auto* canvas = object.Get<Engine::Widgets::Canvas>();
  return canvas && canvas->IsEnabled();
}
}  // namespace

bool Screen::IsOpen(const std::string& popup) const { return std::find(popups.begin(), popups.end(), popup) != popups.end(); }

const TouchableButton* Screen::Button(const std::string& name) const {
  for (const auto& button : buttons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

std::string Screen::Summary() const {
  std::string line = "level " + std::to_string(level) + ", lives " + std::to_string(lives);
  line += inLevel ? " in play" : "";
  line += blocked ? ", blocked" : "";
  line += paused ? ", paused" : "";
  line += ", toys " + std::to_string(boardToys) + "+" + std::to_string(rackToys) + " in the rack";
  line += "; popups [";
  for (std::size_t i = 0; i < popups.size(); ++i) line += (i ? " " : "") + popups[i];
  line += "]; buttons [";
  for (std::size_t i = 0; i < buttons.size(); ++i) line += (i ? " " : "") + buttons[i].name;
  return line + "]";
}

std::string Screen::Signature() const {
  // WayOn compares this text to tell whether the screen has changed, so whatever is added to
  // Summary counts there too. A value that ticks on its own would keep resetting that watch.
  std::string signature = Summary();
  for (const auto& scene : scenes) signature += " " + scene;
  return signature;
}

Screen LookAtScreen() {
  Screen screen;
  auto& game = Engine::Game::Current();
  for (Engine::Scene* scene : game.Scenes().LoadedScenes()) screen.scenes.push_back(scene->Name());

  std::vector<std::pair<int, std::string>> open;
  for (auto* popup : Engine::FindAllOfType<UI::PopupController>()) {
    // CanvasShown also proves that the canvas exists, which the read of its SortingOrder below
    // relies on.
    if (!popup->Popup() || !CanvasShown(popup->Owner())) continue;
    const std::string& key = popup->Popup()->Name();
    // The touch blocker becomes a flag and stays out of the popups, so it is not timed as an open
    // popup.
    if (key == "DisableTouchPanel") {
      screen.blocked = true;
      continue;
    }
    open.emplace_back(popup->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), key);
  }
  // Highest sorting order first; equal orders keep the order they were found in. Orders 5, 9, 5
  // become 9 and then the two fives as found.
  std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [order, key] : open) screen.popups.push_back(std::move(key));

  for (auto* button : Engine::FindAllOfType<UI::ButtonWithJumpAnimation>()) {
    if (auto touchable = Touchable(*button)) screen.buttons.push_back(std::move(*touchable));
  }

  screen.inLevel = Levels::GameplayManager::InstanceExists();
  screen.paused = Levels::LevelTimeManager::IsGamePaused() || Engine::Time::Scale() == 0;
  // Find is used with a check, so a missing asset leaves the field at 0.
  if (auto* progress = game.Assets().Find<Levels::LevelProgress>("LevelProgress")) screen.level = progress->CurrentLevel();
  if (auto* lives = game.Assets().Find<Economy::Resource>("Lives")) screen.lives = lives->Amount();
  if (Toys::ToyPool::Instance()) {
    screen.rackToys = BoardTaps::RackCount();
    // The live count includes the rack: 30 live with 4 in the rack leaves 26 on the board.
    screen.boardToys = BoardTaps::LiveToys() - screen.rackToys;
  }
  return screen;
}

std::optional<glm::vec2> TouchPointOf(Engine::SceneObject& toy) {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return std::nullopt;
  // The toy's own position is tried first, then points a little to each side and above, so a
  // partly covered toy can still be touched. The first point that hits the toy wins.
  for (glm::vec3 offset : {glm::vec3(0), glm::vec3(0.2f, 0, 0), glm::vec3(-0.2f, 0, 0), glm::vec3(0, 0, 0.2f),
                           glm::vec3(0, 0, -0.2f), glm::vec3(0, 0.3f, 0)}) {
    glm::vec3 screen = camera->WorldToScreen(toy.transform().Position() + offset);
    // Not in front of the camera, so the projected point means nothing.
    if (screen.z <= 0) continue;
    Engine::SceneObject* top = TopAt(glm::vec2(screen));
    if (top && top->transform().IsChildOf(toy.transform())) return glm::vec2(screen);
  }
  return std::nullopt;
}

}  // namespace Vessik::Testing::Bot
