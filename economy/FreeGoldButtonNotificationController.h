#pragma once
// The free-gold button's badge: shown exactly while the gold is ready.
#include "economy/Shop.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Economy {

class FreeGoldButtonNotificationController : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  Engine::ObjectRef<Shop> shop;
  Engine::ObjectRef<Engine::SceneObject> _notification;  // the badge

 private:
  void Refresh();

  Engine::Connection remainingTimeChanged;
};

}  // namespace Vessik::Economy
