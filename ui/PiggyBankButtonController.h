#pragma once
// The menu's piggy-bank area: hidden until the catalogue is decoded and
// found to sell a piggy bank.
#include <optional>

#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

class PiggyBankButtonController : public Engine::Component {
 public:
  void OnWake() override;

  Engine::ObjectRef<Engine::SceneObject> piggyBankArea;
  Engine::ObjectRef<IAP::ShopData> shopData;
  std::optional<IAP::ProductData> productData;

 private:
  Engine::Coroutine WaitForCatalogue();
};

}  // namespace Vessik::UI
