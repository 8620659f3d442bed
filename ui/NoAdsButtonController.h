#pragma once
// The menu's no-ads button: shown once the catalogue is decoded, unless
// no-ads is owned. BuyNoAds sells it when the store is up (its success hides
// the button) and always sends "click_no_ads_button".
#include <optional>

#include "economy/NoAds.h"
#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

class NoAdsButtonController : public Engine::Component {
 public:
  void OnWake() override;

  void BuyNoAds();

  Engine::ObjectRef<Engine::SceneObject> noAdArea;
  Engine::ObjectRef<IAP::ShopData> shopData;
  Engine::ObjectRef<IAP::NoAds> noAds;
  std::optional<IAP::ProductData> productData;

 private:
  Engine::Coroutine WaitForCatalogue();
};

}  // namespace Vessik::UI
