#pragma once
// A limited-time offer's countdown label: on every tick of the offer's item
// (on ShopItemGO) while the label is enabled, the time left as hh:mm:ss.
#include "economy/ILimitedTimeItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vessik::Economy {

class LimitedTimeTextController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Engine::ObjectRef<Engine::SceneObject> ShopItemGO;  // carries the ILimitedTimeItem
  Engine::ObjectRef<Engine::Widgets::Text> duration;  // empty: its own text

 private:
  void Refresh();

  ILimitedTimeItem* _shopItem = nullptr;  // a component of ShopItemGO, checked through it
  Engine::Connection remainingTimeChanged;
};

}  // namespace Vessik::Economy
