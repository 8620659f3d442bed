#pragma once
// The popup listing the rewards of a completed purchase. It fills itself
// whenever the purchased-product asset changes: the product's title, then
// one reward card per reward in catalogue order, a PowerUps reward shown as
// the hints it grants. It shows a copy: the catalogue stays as decoded.
#include <optional>

#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/PurchasedProductData.h"

namespace Vessik::UI {

class PurchasedRewardController : public Engine::Component {
 public:
  void OnWake() override;

  void SetPopupData();
  void SetProductData();
  void SetHeader();
  void CreateBundleRewards();

  Engine::ObjectRef<Engine::Widgets::Text> header;
  Engine::ObjectRef<Engine::Transform> rewardsArea;
  Engine::ObjectRef<Engine::SceneObject> horizontalRewardItem;  // template; rests switched off
  Engine::ObjectRef<PurchasedProductData> purchasedProductData;
  std::optional<IAP::ProductData> productData;

 private:
  Engine::Connection dataChanged;
};

}  // namespace Vessik::UI
