#pragma once
// Grants the catalogue rewards of a bought product: gold through the setter
// (so no chest is fed), power-ups, hours of unlimited lives and the no-ads
// entitlement. A piggy-bank product grants the gold the piggy bank holds at
// that moment and empties it. It works on a copy of the catalogue product,
// so no grant changes the catalogue; the copy as granted goes to the
// purchased-rewards popup. With more than one reward the
// purchased-rewards popup is shown and its confirm flies the coins; a single
// reward flies them only when more than 5.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::UI {
class Popup;
class PurchasedProductData;
}  // namespace Vessik::UI
namespace Vessik::Economy {
class Chest;
class PowerUp;
class Resource;
class UnlimitedLives;
}  // namespace Vessik::Economy

namespace Vessik::IAP {

class NoAds;

class RewardController : public Engine::Component {
 public:
  static constexpr int RewardPopupSortingOrder = 99;
  static constexpr std::int32_t MostCoinsFlown = 20;
  static constexpr std::int32_t FewestCoinsFlownAlone = 6;
  static constexpr std::int32_t SecondsPerHour = 3600;

  // False when the catalogue lists no product of `storeId`: nothing is granted.
  bool GiveReward(const std::string& storeId);

  Engine::ObjectRef<UI::Popup> rewardPopup;  // optional
  Engine::ObjectRef<ShopData> shopData;
  Engine::ObjectRef<Economy::PowerUp> hint;
  Engine::ObjectRef<Economy::PowerUp> freezeTime;
  Engine::ObjectRef<Economy::PowerUp> magnet;
  Engine::ObjectRef<Economy::PowerUp> extraTime;
  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<NoAds> noAds;
  Engine::ObjectRef<Economy::UnlimitedLives> unlimitedLives;
  Engine::ObjectRef<Economy::Chest> piggyBank;
  Engine::ObjectRef<UI::PurchasedProductData> purchasedProductData;  // optional: hands the granted product to the popup
  std::vector<Reward> rewards;  // of the last granted product

 private:
  static void AddPowerUps(Economy::PowerUp& powerUp, std::int32_t amount);
  void FlyCoins(std::int32_t coins) const;
};

}  // namespace Vessik::IAP
