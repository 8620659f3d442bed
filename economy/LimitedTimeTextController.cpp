/*
 * Connects a text label to the first limited-time item found on another scene object. The item is
 * looked up once on waking, listened to while the label is enabled, and asked for its remaining
 * seconds at each tick.
 */
#include "economy/LimitedTimeTextController.h"

#include "foundation/Converter.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

namespace {
// The interface is not a component type itself, so each live component is tested with a dynamic
// cast; null when none implements it.
ILimitedTimeItem* ItemOn(const Engine::SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->IsAlive()) continue;
    if (auto* item = dynamic_cast<ILimitedTimeItem*>(component.get())) return item;
  }
  return nullptr;
}
}  // namespace

void LimitedTimeTextController::OnWake() {
  if (!duration) duration = Owner().Get<Engine::Widgets::Text>();
  _shopItem = ShopItemGO ? ItemOn(*ShopItemGO) : nullptr;
  if (!_shopItem) Engine::Log::Warning("{}: no limited-time item to count down", Owner().Name());
}

void LimitedTimeTextController::OnEnabled() {
  if (!_shopItem || !ShopItemGO) return;
  remainingTimeChanged = _shopItem->SetRemainingTimeChangedAction(*this, [this] { Refresh(); });
}

void LimitedTimeTextController::OnDisabled() {
  // _shopItem is a plain pointer into ShopItemGO's components, so it is used only while that
  // reference still holds.
  if (_shopItem && ShopItemGO) _shopItem->RemoveRemainingTimeChangedAction(remainingTimeChanged);
}

void LimitedTimeTextController::Refresh() {
  if (!duration || !_shopItem || !ShopItemGO) return;
  duration->text = Core::Converter::SecondToFormattedDate(_shopItem->GetCalculatedRemainingTime(), true);
}

}  // namespace Vessik::Economy
