#pragma once
// The shop's cards, built once each time the shop content wakes: the
// catalogue is decoded (ShopData.Init), and from the next frame on, once it
// is decoded, one card per product in catalogue order under ContentParent,
// from the template of its type. A bought special or diamond offer and an
// owned no-ads get no card, nor does the piggy bank (it has its own popup).
// The daily-free-gold and video cards move to the end of the list just
// before the first gold pack, so they stand between the offers and the
// packs. Each card is handed the connectivity check and the shop popup's
// close as its two actions.
#include <vector>

#include "economy/NoAds.h"
#include "economy/ShopData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "ui/OfferButtonController.h"
#include "ui/PanelInternetController.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "social/PlayerProfile.h"
#include "ui/Popup.h"

namespace Vessik::Economy {

class ShopContentController : public Engine::Component {
 public:
  void OnWake() override;

  // The actions handed to every card.
  void CheckInternetForActivation();
  void HideShopPopup();
  // The cards made, in the order made.
  const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Cards() const { return _cards; }

  Engine::ObjectRef<Engine::SceneObject> DailyFreeGoldCard;  // the fixed cards, already in ContentParent
  Engine::ObjectRef<Engine::SceneObject> RewardedVideoCard;
  Engine::ObjectRef<Engine::SceneObject> SpecialOfferPrefab;  // card templates, resting switched off
  Engine::ObjectRef<Engine::SceneObject> DiamondOfferPrefab;
  Engine::ObjectRef<Engine::SceneObject> BundlePrefab;
  Engine::ObjectRef<Engine::SceneObject> ExtendedBundlePrefab;
  Engine::ObjectRef<Engine::SceneObject> NoAdsPrefab;
  Engine::ObjectRef<Engine::SceneObject> GoldPrefab;
  Engine::ObjectRef<IAP::ShopData> shopData;
  Engine::ObjectRef<IAP::NoAds> noAds;
  Engine::ObjectRef<UI::Popup> shopPopup;  // key of the shop popup
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // not read
  Engine::ObjectRef<Engine::Widgets::RectTransform> ContentParent;
  bool isChangedFreeGoldPlacement = false;
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;  // not read
  Engine::ObjectRef<UI::OfferButtonController> offerButtons;  // the menu's offer buttons, when the shop stands there
  Engine::ObjectRef<UI::PanelInternetController> _panelInternetController;  // the page's no-connection notice, optional

 private:
  Engine::Coroutine BuildShop();
  void CreateCards();
  void CreateCard(const Engine::ObjectRef<Engine::SceneObject>& prefab, const IAP::ProductData& product);
  void CreateOffer(const Engine::ObjectRef<Engine::SceneObject>& prefab, Enums::OfferType type,
                   const IAP::ProductData& product);
  void MoveFixedCardsToTheEnd();
  void FitListToCards();

  std::vector<Engine::ObjectRef<Engine::SceneObject>> _cards;
};

}  // namespace Vessik::Economy
