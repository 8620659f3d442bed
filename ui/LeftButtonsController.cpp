/*
 * Keeps the column's buttons in step with what has been bought. A purchase enters through
 * RemoveButtonWithType, which takes the offer out of the list, lets the next button have the
 * visible place and saves. The column is found through a slot in the current game's singletons,
 * filled on wake and emptied on destruction.
 */
#include "ui/LeftButtonsController.h"

#include <typeindex>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "social/PlayerProfileManager.h"
#include "ui/SpecialOfferButtonController.h"

namespace Vessik::UI {

using Enums::OfferType;
using Enums::ProductType;
using PlayerData::PlayerProfileManager;

namespace {
constexpr Engine::Color SwitchedOffGrey{0.5f, 0.5f, 0.5f, 1};

Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(LeftButtonsController))];
}
}  // namespace

void LeftButtonsController::OnWake() {
  Slot() = Engine::ObjectRef<Engine::Component>(this);
  DebugButtonsSwitcher();
}

void LeftButtonsController::OnDestroyed() {
  // A column that woke later may already hold the slot, so only the holder clears it.
  if (Engine::Game::HasCurrent() && Slot().Get() == this) Slot().Reset();
}

LeftButtonsController* LeftButtonsController::Instance() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<LeftButtonsController*>(Slot().Get());
}

void LeftButtonsController::RefreshOfferButtons() {
  bool first = true;
  for (auto& button : buttons) {
    // Empty references are skipped before the flag is used up, so the first live button shows even
    // behind dead ones.
    if (!button) continue;
    button->Owner().SetActive(first);
    first = false;
  }
}

void LeftButtonsController::RemoveButtonsOf(OfferType type) {
  SpecialOfferButtonController* last = nullptr;
  for (auto& button : buttons) {
    if (!button || button->offerType != type) continue;
    button->Owner().SetActive(false);
    last = button.Get();
  }
  if (type == OfferType::SpecialOffer) PlayerProfileManager::SetBuySpecial(true);
  if (type == OfferType::DiamondOffer) PlayerProfileManager::SetBuyDiamond(true);
  // With no match last stays null, and the sweep then drops only empty references.
  std::erase_if(buttons, [last](const auto& button) { return !button || button.Get() == last; });
}

void LeftButtonsController::RemoveButtonWithType(ProductType type) {
  if (type == ProductType::SpecialOffer) RemoveButtonsOf(OfferType::SpecialOffer);
  if (type == ProductType::DiamondOffer) RemoveButtonsOf(OfferType::DiamondOffer);
  // The refresh needs the shortened list, and the save comes last so that it includes the flag
  // just set.
  RefreshOfferButtons();
  PlayerProfileManager::SaveLeaderboardData();
}

void LeftButtonsController::DebugButtonsSwitcher() {
  DebugButtonsSwitch = !DebugButtonsSwitch;
  if (DebugBtn) DebugBtn->color = DebugButtonsSwitch ? Engine::Color::White() : SwitchedOffGrey;
}

}  // namespace Vessik::UI
