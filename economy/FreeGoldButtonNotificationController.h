#pragma once
// The free-gold button's badge: shown exactly while the gold is ready.
#include "economy/Shop.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Economy {

class FreeGoldButtonNotificationController : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Engine::ObjectRef<Shop> shop;
  Engine::ObjectRef<Engine::GameObject> _notification;  // the badge

 private:
  void Refresh();

  Engine::Connection remainingTimeChanged;
};

}  // namespace Vessik::Economy
