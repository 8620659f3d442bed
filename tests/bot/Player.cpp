#include "bot/Player.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneSearch.h"
#include "bot/KnownStuck.h"

namespace Vessik::Testing::Bot {

namespace {
// How much more often a finger goes to a button than to another: the way on
// of a popup more often than its close button, and the menu's play most.
double WeightOf(const std::string& name, const Screen& screen) {
  if (name == "PlayButton" || name.ends_with("Play")) return 8;
  if (name.ends_with("Close")) return 1.5;
  if (!screen.popups.empty() && name.starts_with(screen.popups.front())) return 4;
  return 1;
}

bool StartsAVideo(const std::string& name) {
  return name.find("Video") != std::string::npos || name.find("Watch") != std::string::npos ||
         name.find("AdFocused") != std::string::npos || name.find("AdUnfocused") != std::string::npos;
}
}  // namespace

namespace {
std::string Seconds(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}
}  // namespace

std::string Action::Describe() const {
  switch (kind) {
    case Kind::TapButton: return "tap " + name + (watchesToTheEnd ? "" : " (a video it starts is closed early)");
    case Kind::TapToy: return "tap a toy " + name;
    case Kind::DragToy: return "drag a toy " + name + " onto the match zone";
    case Kind::BackKey: return "back key";
    case Kind::Wait: return "wait " + Seconds(seconds) + " s";
    case Kind::RunOutTheClock: return "let the countdown run out";
    case Kind::LoseFocus: return "lose focus for " + Seconds(seconds) + " s";
    case Kind::KillInBackground: return "lose focus, then the app is killed and started " + Seconds(seconds) + " s later";
    case Kind::Quit: return "quit and start again";
    case Kind::PutThePhoneDown: return "put the phone down for " + Seconds(seconds / 60) + " min";
  }
  return "?";
}

void Player::NewPlan() {
  double draw = std::uniform_real_distribution<double>(0, 1)(random);
  plan = draw < 0.84 ? Plan::Win : draw < 0.92 ? Plan::FillTheRack : Plan::RunOutOfTime;
  planned = true;
}

bool Player::Interrupt(bool playing, Action& action) {
  // Chances a step, in play; half as often elsewhere.
  struct Interruption {
    Action::Kind kind;
    double chance;
  };
  constexpr Interruption Interruptions[] = {
      {Action::Kind::LoseFocus, 0.006}, {Action::Kind::Quit, 0.003}, {Action::Kind::KillInBackground, 0.003}};
  for (const auto& interruption : Interruptions) {
    if (!Chance(interruption.chance * (playing ? 1 : 0.5))) continue;
    double seconds = std::uniform_real_distribution<double>(0.5, 20)(random);  // away from the app
    action = Action::Of(interruption.kind, seconds);
    return true;
  }
  return false;
}

Action Player::Choose(const Screen& screen) {
  bool playing = screen.inLevel && !screen.blocked && screen.popups.empty() && screen.boardToys > 0;
  if (!playing && screen.boardToys == 0) planned = false;
  Action action;
  if (Interrupt(playing, action)) return action;
  bool winning = screen.inLevel && screen.boardToys == 0;
  bool pauseAllowed = !winning || !KnownStuck::KeyNotPressed("PauseInTheWin");
  bool backAllowed = pauseAllowed && (!screen.blocked || !KnownStuck::KeyNotPressed("BackWhileBlocked"));
  if (backAllowed && Chance(playing ? 0.015 : screen.blocked ? 0.05 : 0.03)) return Action::Of(Action::Kind::BackKey);
  // Quorrel has no menu: out of lives, its player waits by the board whose time ran out.
  bool onADeadBoard = screen.inLevel && screen.popups.empty() && Levels::LevelTimeManager::IsTimeFinished();
  if (onADeadBoard && screen.lives == 0 && Chance(0.3)) return Action::Of(Action::Kind::PutThePhoneDown, 30 * 60);
  if (playing) {
    if (!planned) NewPlan();
    if (plan == Plan::RunOutOfTime && screen.level > 1 && Chance(0.2)) {  // level 1 has no countdown
      plan = Plan::Win;  // once: a rescue may give the level more time
      return Action::Of(Action::Kind::RunOutTheClock);
    }
    if (Chance(0.05)) return OnAButton(screen, true);  // pause, a power-up, a buy button
    return OnTheBoard();
  }
  // Out of lives, a player comes back later; now and then anyway.
  if (!screen.inLevel && Chance(screen.lives == 0 ? 0.3 : 0.002)) {
    return Action::Of(Action::Kind::PutThePhoneDown, 30 * 60);
  }
  if (screen.buttons.empty() || screen.blocked) {
    action.seconds = 0.2;
    return action;
  }
  return OnAButton(screen, pauseAllowed);
}

Action Player::OnAButton(const Screen& screen, bool pauseAllowed) {
  std::vector<const TouchableButton*> buttons;
  std::vector<double> weights;
  for (const auto& button : screen.buttons) {
    if (KnownStuck::ButtonNotTapped(button.name) || (!pauseAllowed && button.name == "PauseButton")) continue;
    buttons.push_back(&button);
    weights.push_back(WeightOf(button.name, screen));
  }
  Action action;
  if (buttons.empty()) {
    action.seconds = 0.2;
    return action;
  }
  const TouchableButton& chosen = *buttons[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
  action.kind = Action::Kind::TapButton;
  action.name = chosen.name;
  action.point = chosen.point;
  if (StartsAVideo(chosen.name)) action.watchesToTheEnd = Chance(0.75);
  return action;
}

Action Player::OnThePairBoard(const Toys::Matcher& matcher) {
  Engine::Camera* camera = Engine::Camera::Main();
  const Toys::ToyMovement* inSlot = matcher.ToyInFirstSlot();
  std::vector<std::pair<std::string, Engine::SceneObject*>> partners, others;
  for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
    for (const auto& toy : toys) {
      auto* movement = toy ? toy->Get<Toys::ToyMovement>() : nullptr;
      if (!movement || !movement->IsEnabled() || movement == inSlot) continue;
      (inSlot && id == matcher.ToyIdInFirstSlot() ? partners : others).emplace_back(id, toy.Get());
    }
  }
  std::shuffle(others.begin(), others.end(), random);
  // A player filling the zone on purpose throws a kind it refuses.
  auto order = plan == Plan::FillTheRack ? others : partners;
  order.insert(order.end(), (plan == Plan::FillTheRack ? partners : others).begin(),
               (plan == Plan::FillTheRack ? partners : others).end());
  for (const auto& [id, toy] : order) {
    if (auto point = TouchPointOf(*toy); point && camera) {
      Action action = Action::Of(Action::Kind::DragToy);
      action.name = id;
      action.point = *point;
      action.target = glm::vec2(camera->WorldToScreen(matcher.transform().Position() + glm::vec3(0, 3, 0)));
      return action;
    }
  }
  Action wait;
  wait.seconds = 0.3;
  return wait;
}

Action Player::OnTheBoard() {
  if (auto* zone = Engine::FindTagged("Matcher")) {
    if (auto* matcher = zone->Get<Toys::Matcher>()) return OnThePairBoard(*matcher);
  }
  std::map<std::string, int> inRack;
  std::map<std::string, std::vector<Engine::SceneObject*>> onBoard;
  for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
    for (const auto& toy : toys) {
      auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
      if (!picker) continue;
      if (picker->isInSlot) {
        ++inRack[id];
      } else {
        onBoard[id].push_back(toy.Get());
      }
    }
  }
  // The kinds to aim at, best first: those the rack has begun (the fullest
  // first) to complete them, then a new kind. A player filling the rack on
  // purpose aims at new kinds first.
  std::vector<std::string> begun, fresh;
  for (const auto& [id, toys] : onBoard) (inRack[id] > 0 ? begun : fresh).push_back(id);
  std::shuffle(fresh.begin(), fresh.end(), random);
  std::stable_sort(begun.begin(), begun.end(), [&](const auto& a, const auto& b) { return inRack[a] > inRack[b]; });
  std::vector<std::string> order;
  if (plan == Plan::FillTheRack) {
    order = fresh;
    order.insert(order.end(), begun.begin(), begun.end());
  } else {
    order = begun;
    order.insert(order.end(), fresh.begin(), fresh.end());
  }
  for (const auto& id : order) {
    auto& toys = onBoard[id];
    std::shuffle(toys.begin(), toys.end(), random);
    for (auto* toy : toys) {
      if (auto point = TouchPointOf(*toy)) {
        Action action = Action::Of(Action::Kind::TapToy);
        action.name = id;
        action.point = *point;
        return action;
      }
    }
  }
  Action wait;
  wait.seconds = 0.3;  // the heap settles, or the toys that could complete a kind are covered
  return wait;
}

}  // namespace Vessik::Testing::Bot
