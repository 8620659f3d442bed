#pragma once
// The piggy-bank popup: the gold saved toward the bank's capacity, and its
// sale once it holds at least 500.
// - Once the catalogue is decoded it takes a copy of the first PiggyBank
//   product and shows its price.
// - Show: amount, "{amount}/{target}" and the fill; below 500 the message
//   "You need at least {target - amount} gold!" and a locked buy button;
//   then opens the popup at 99.
// - BuyPiggyBank (bound when it starts): the copy's first reward holds the
//   saved gold, the purchased-rewards popup is handed the copy, and the
//   store sells the piggy bank; its success hides the popup. The grant pays
//   what the bank holds when the purchase completes and empties it.
#include <cstdint>
#include <optional>

#include "economy/Chest.h"
#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/Popup.h"
#include "ui/PurchasedProductData.h"

namespace Vessik::UI {

class PiggyBankManager : public Engine::Component {
 public:
  static constexpr std::int32_t MinimumToBuy = 500;

  void OnWake() override;
  void OnStart() override;

  void Show();
  void BuyPiggyBank();
  void SetPriceText();

  Engine::ObjectRef<Economy::Chest> piggyBank;
  Engine::ObjectRef<Engine::Widgets::Text> mainGoldText;
  Engine::ObjectRef<Engine::Widgets::Text> progressText;
  Engine::ObjectRef<Engine::Widgets::Text> priceText;
  Engine::ObjectRef<Engine::Widgets::Image> progressImage;  // filled to amount / target
  Engine::ObjectRef<ButtonWithJumpAnimation> buyButton;
  Engine::ObjectRef<Engine::SceneObject> minCostInfoText;   // holds a text
  Engine::ObjectRef<Popup> piggyBankPopup;                  // key
  Engine::ObjectRef<IAP::ShopData> shopData;
  Engine::ObjectRef<PurchasedProductData> purchasedProductData;
  std::optional<IAP::ProductData> productData;  // a copy of the catalogue's

 private:
  Engine::Coroutine WaitForCatalogue();
};

}  // namespace Vessik::UI
