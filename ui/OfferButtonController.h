#pragma once
// Makes the menu's offer buttons: the shop's content calls InstantiateCard
// for each one-time offer it shows. The newest button stands first.
#include "economy/ShopData.h"
#include "foundation/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Vessik::UI {

class OfferButtonController : public Engine::Component {
 public:
  void InstantiateCard(Enums::OfferType type, const IAP::ProductData& product);

  Engine::ObjectRef<Engine::Transform> OfferButtonParent;  // the offer column
  Engine::ObjectRef<Engine::SceneObject> OfferButton;      // template; rests switched off
};

}  // namespace Vessik::UI
