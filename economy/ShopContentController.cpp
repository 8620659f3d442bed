/*
 * Builds the shop's list from the decoded catalogue. Waking starts a coroutine that decodes, waits
 * for the loaded flag, then makes the cards in one pass, each filled through the IShopItem found
 * on it. Once the pass is over the list is sized and the menu's offer column refreshed. The cards
 * call back into this controller through the two actions they were given.
 */
#include "economy/ShopContentController.h"

#include "economy/IShopItem.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "social/PlayerProfileManager.h"
#include "ui/LeftButtonsController.h"
#include "ui/PopupManager.h"

namespace Vessik::Economy {

using Enums::ProductType;

namespace {
// Returns the first living component that implements IShopItem, or null; the cast lets cards of
// unrelated classes be filled the same way.
IShopItem* ShopItemOn(const Engine::SceneObject& card) {
  for (const auto& component : card.Components()) {
    if (!component->IsAlive()) continue;
    if (auto* item = dynamic_cast<IShopItem*>(component.get())) return item;
  }
  return nullptr;
}
}  // namespace

void ShopContentController::OnWake() {
  if (!shopData) {
    Engine::Log::Error("{}: no ShopData, so the shop has no cards", Owner().Name());
    return;
  }
  StartTask(BuildShop());
}

// A failed decode leaves isLoadedProductData false, so the loop keeps yielding a frame at a time
// and no card is made until a later decode succeeds. The reference is tested again on each pass
// because frames go by in between.
Engine::Coroutine ShopContentController::BuildShop() {
  shopData->Init();
  co_await Engine::NextFrame{};
  while (!shopData || !shopData->isLoadedProductData) co_await Engine::NextFrame{};
  CreateCards();
}

void ShopContentController::CreateCards() {
  for (const auto& product : shopData->ProductDatas()) {
    switch (product.pType) {
      case ProductType::SpecialOffer:
        // The purchase test stands in front of CreateOffer, so a bought offer loses both its card
        // and its menu button.
        if (!PlayerData::PlayerProfileManager::BuySpecial()) CreateOffer(SpecialOfferPrefab, Enums::OfferType::SpecialOffer, product);
        break;
      case ProductType::DiamondOffer:
        if (!PlayerData::PlayerProfileManager::BuyDiamond()) CreateOffer(DiamondOfferPrefab, Enums::OfferType::DiamondOffer, product);
        break;
      case ProductType::Bundle:
        CreateCard(BundlePrefab, product);
        break;
      case ProductType::ExtendedBundle:
        CreateCard(ExtendedBundlePrefab, product);
        break;
      case ProductType::NoAds:
        // A missing noAds counts as not owned, and the card is made.
        if (!noAds || !noAds->IsPurchasedNoAds()) CreateCard(NoAdsPrefab, product);
        break;
      case ProductType::Gold:
        // The flag limits the move to the first gold pack; a second move would put the fixed cards
        // behind that pack. A catalogue of bundle, gold A, gold B gives bundle, daily gold, video,
        // A, B.
        if (!isChangedFreeGoldPlacement) {
          isChangedFreeGoldPlacement = true;
          MoveFixedCardsToTheEnd();
        }
        CreateCard(GoldPrefab, product);
        break;
      case ProductType::PiggyBank:
        break;
    }
  }
  // The height comes from the cards' layout, so this has to follow the last card.
  FitListToCards();
  if (auto* column = UI::LeftButtonsController::Instance()) column->RefreshOfferButtons();
}

// An offer's card, and its button in the menu's offer column.
void ShopContentController::CreateOffer(const Engine::ObjectRef<Engine::SceneObject>& prefab, Enums::OfferType type,
                                        const IAP::ProductData& product) {
  CreateCard(prefab, product);
  if (offerButtons) offerButtons->InstantiateCard(type, product);
}

// A list laid out by a group is as tall as its cards, so it scrolls to the last one.
void ShopContentController::FitListToCards() {
  auto* column = ContentParent ? ContentParent->Owner().Get<Engine::Widgets::LayoutGroup>() : nullptr;
  if (!column) return;
  column->SetLayout();
  ContentParent->SetSizeDelta({ContentParent->SizeDelta().x, column->PreferredSize().y});
}

void ShopContentController::CreateCard(const Engine::ObjectRef<Engine::SceneObject>& prefab,
                                       const IAP::ProductData& product) {
  if (!prefab || !ContentParent) {
    Engine::Log::Error("{}: no card template or list for the product {}", Owner().Name(), product.productID);
    return;
  }
  Engine::SceneObject& card = Engine::Instantiate(*prefab, ContentParent.Get());
  card.SetActive(true);
  // Recorded before the lookup below, so Cards() also holds a card on which no IShopItem was
  // found.
  _cards.emplace_back(card);
  IShopItem* item = ShopItemOn(card);
  if (!item) {
    Engine::Log::Error("{}: the card template {} is no shop card", Owner().Name(), prefab->Name());
    return;
  }
  // The actions hold a reference that is tested before use, not a bare this, so a card that
  // outlives the controller can still be pressed.
  Engine::ObjectRef<ShopContentController> self(this);
  item->SetProductData(
      product, [self] { if (self) self->CheckInternetForActivation(); },
      [self] { if (self) self->HideShopPopup(); });
}

void ShopContentController::MoveFixedCardsToTheEnd() {
  if (DailyFreeGoldCard) DailyFreeGoldCard->transform().MoveToLast();
  if (RewardedVideoCard) RewardedVideoCard->transform().MoveToLast();
}

// Without a no-connectivity panel there is nothing to switch.
void ShopContentController::CheckInternetForActivation() {
  if (_panelInternetController) _panelInternetController->CheckInternetForActivation();
}

void ShopContentController::HideShopPopup() {
  if (auto* popups = UI::PopupManager::Instance()) popups->Hide(shopPopup.Get());
}

}  // namespace Vessik::Economy
