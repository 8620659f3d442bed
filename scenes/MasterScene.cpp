/*
 * Fills the master scene with the services that serve the whole game: scene loading, analytics,
 * lives, ads, the player's profile, purchases and remote configuration. Each helper creates root
 * objects, adds components and writes the addresses of named assets into their fields. The
 * components mostly meet through assets requested under the same name, such as UserData and
 * LevelProgress. Direct links between components are made in two places: the purchaser points to
 * its reward controller, and the remote configuration to the link receiver.
 */
#include "board/ToyScaleData.h"
#include "economy/AdsManager.h"
#include "economy/AdsSettings.h"
#include "economy/Chest.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/FreeLifeLog.h"
#include "economy/LifeManager.h"
#include "economy/NoAds.h"
#include "economy/PowerUp.h"
#include "economy/Purchaser.h"
#include "economy/RemoteGameData.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "economy/RewardController.h"
#include "economy/ShopData.h"
#include "economy/UnlimitedLives.h"
#include "foundation/InternetChecker.h"
#include "foundation/UserData.h"
#include "foundation/analytics/AdAnalytics.h"
#include "foundation/analytics/DeepLinkSettings.h"
#include "foundation/analytics/DynamicLinkReceiver.h"
#include "foundation/analytics/EventKeyController.h"
#include "foundation/analytics/EventKeyTable.h"
#include "foundation/analytics/RemoteConfigInit.h"
#include "foundation/analytics/TimeController.h"
#include "level/DifficultyPatternData.h"
#include "level/LevelDataLogger.h"
#include "level/LevelProgress.h"
#include "level/SceneLoader.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRankData.h"
#include "platform/engine/Game.h"
#include "scenes/SceneAssets.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SettingsPopups.h"
#include "social/NotificationControllerAndroid.h"
#include "social/PlayerProfileManager.h"
#include "ui/NoInternetPopupOpener.h"
#include "ui/PurchasedProductData.h"

namespace Vessik::Scenes {

namespace {

// Hands the loader a reference for each scene it may need, with both the Tavolin and the Palomir
// variants, so the choice between editions is not made here. Each key is a plain string spelled
// like its field; the compiler cannot notice a misspelt key, so a renamed scene has to be changed
// here by hand.
void AddSceneLoader(Engine::Scene& scene) {
  auto& loader = scene.CreateObject("SceneLoader").Add<Levels::SceneLoader>();
  loader.userData = &Asset<Core::UserData>("UserData");
  loader.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  loader.master = Reference("master");
  loader.popups = Reference("popups");
  loader.popups_Tavolin_v2 = Reference("popups_Tavolin_v2");
  loader.mainMenuPalomir = Reference("mainMenuPalomir");
  loader.mainMenuTavolin = Reference("mainMenuTavolin");
  loader.game = Reference("game");
  loader.gameUI = Reference("gameUI");
  loader.gameHatch = Reference("gameHatch");
  loader.tavolinGameUI = Reference("tavolinGameUI");
  loader.gameTavolin = Reference("gameTavolin");
  loader.palomirGameUI = Reference("palomirGameUI");
  loader.gamePalomir = Reference("gamePalomir");
  loader.toyShowcasePalomir = Reference("toyShowcasePalomir");
  loader.toyShowcaseTavolin = Reference("toyShowcaseTavolin");
  loader.loadingSceneTavolin = Reference("loadingSceneTavolin");
  loader.loadingScenePalomir = Reference("loadingScenePalomir");
}

// Wires the lives to their assets and to two popups. The count is the "Lives" resource, which the
// life counter in scenes/MenuCounters.cpp asks for by the same name, so the manager and the
// counter need no pointer to each other. UnlimitedLives is likewise shared with the reward
// controller below.
void AddLifeManager(Engine::Scene& scene) {
  auto& lives = scene.CreateObject("LifeManager").Add<Economy::LifeManager>();
  lives.life = &Asset<Economy::Resource>("Lives");
  lives.unlimitedLives = &Asset<Economy::UnlimitedLives>("UnlimitedLives");
  lives.freeLifeLog = &Asset<Economy::FreeLifeLog>("FreeLifeLog");
  lives.lifePopup = &Asset<UI::Popup>("LifePopup");
  lives.lifePopupExtended = &Asset<UI::Popup>("LifePopupExtended");
  lives.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
}

// Wires the ads to their settings and to the NoAds asset. The reward controller gets NoAds under
// the same name, so a purchase and the ads meet in that asset and neither component points to the
// other.
void AddAdsManager(Engine::Scene& scene) {
  auto& ads = scene.CreateObject("AdsManager").Add<Ads::AdsManager>();
  ads.noAds = &Asset<IAP::NoAds>("NoAds");
  ads.settings = &Asset<Ads::AdsSettings>("AdsSettings");
}

// Kept for the whole run: the store reports purchases whenever it likes.
void AddPurchaser(Engine::Scene& scene) {
  auto& object = scene.CreateObject("Purchaser");
  // Created before the purchaser, which needs its address. Its fields name what a purchase can
  // touch: four boosters, gold, unlimited lives, the piggy bank and the ads switch.
  auto& rewards = object.Add<IAP::RewardController>();
  rewards.shopData = &Asset<IAP::ShopData>("ShopData");
  rewards.hint = &Asset<Economy::PowerUp>("HintPowerUp");
  rewards.freezeTime = &Asset<Economy::PowerUp>("FreezeTimePowerUp");
  rewards.magnet = &Asset<Economy::PowerUp>("MagnetPowerUp");
  rewards.extraTime = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
  rewards.gold = &Asset<Economy::Resource>("Gold");
  rewards.noAds = &Asset<IAP::NoAds>("NoAds");
  rewards.unlimitedLives = &Asset<Economy::UnlimitedLives>("UnlimitedLives");
  rewards.piggyBank = &Asset<Economy::Chest>("PiggyBank");
  rewards.rewardPopup = &Asset<UI::Popup>("PurchasedRewardsPopup");
  // The rewards popup in scenes/OfferPopups.cpp gets the same asset, which makes it the link
  // between a grant and the popup that shows it. A change of the name has to be made in both
  // places.
  rewards.purchasedProductData = &Asset<UI::PurchasedProductData>("PurchasedProductData");
  auto& purchaser = object.Add<IAP::Purchaser>();
  purchaser.userData = &Asset<Core::UserData>("UserData");
  // A raw pointer to a component on the same object: the two must live and go together, and the
  // reward controller must stay at its address when the purchaser is added after it.
  purchaser._rewardController = &rewards;
  purchaser.shopData = &Asset<IAP::ShopData>("ShopData");
  // The connectivity check of the purchase restore and of the shop's gate.
  auto& checker = scene.CreateObject("InternetChecker");
  checker.Add<Core::InternetChecker>();
  // The opener sits beside the checker on one object and knows only the popup's asset; the popup's
  // widgets are built apart, in scenes/OfferPopups.cpp.
  checker.Add<UI::NoInternetPopupOpener>().noInternetPopup = &Asset<UI::Popup>("NoInternetPopup");
}

// Kept for the whole run, so the bought-offer flags answer in every scene.
void AddPlayerProfileManager(Engine::Scene& scene) {
  auto& profiles = scene.CreateObject("PlayerProfileManager").Add<PlayerData::PlayerProfileManager>();
  profiles.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  profiles.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
}

// Puts three analytics components on three root objects. Only the event controller is given assets
// here: the key table, plus the user and level data; the other two are added bare.
void AddAnalytics(Engine::Scene& scene) {
  auto& events = scene.CreateObject("EventKeyController").Add<Analytics::EventKeyController>();
  events.eventKeyTable = &Asset<Analytics::EventKeyTable>("EventKeyTable");
  events.userData = &Asset<Core::UserData>("UserData");
  events.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  scene.CreateObject("AdAnalytics").Add<Analytics::AdAnalytics>();
  scene.CreateObject("TimeController").Add<Analytics::TimeController>();
}
// Deep links and the remote configuration the game does not fetch: both hold
// their references and do nothing.
void AddRemoteConfig(Engine::Scene& scene) {
  // Made first, since the configuration below keeps a pointer to it.
  auto& links = scene.CreateObject("DynamicLinkReceiver").Add<Analytics::DynamicLinkReceiver>();
  links.userData = &Asset<Core::UserData>("UserData");
  // The asset's name comes from the type itself instead of a literal, so it is spelled in one
  // place.
  links.settings = &Asset<Analytics::DeepLinkSettings>(Analytics::DeepLinkSettings::AssetName);
  // Takes the tables for toy scale, difficulty, level data, skill ranks and the shop. Several of
  // these names, such as ShopData and UserData, are also requested by the purchaser, so the two
  // components refer to the same data.
  auto& config = scene.CreateObject("RemoteConfigInit").Add<Analytics::RemoteConfigInit>();
  config.dynamicLinkReceiver = &links;
  config.remoteGameData = &Asset<Ads::RemoteGameData>("RemoteGameData");
  config.toyScaleData = &Asset<Toys::ToyScaleData>("ToyScaleData");
  config.difficultyPatternData = &Asset<Levels::DifficultyPatternData>("DifficultyPatternData");
  config.levelDataLogger = &Asset<Levels::LevelDataLogger>("LevelDataLogger");
  config.piggyBankLevelData = &Asset<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData");
  config.skillRankData = &Asset<Levels::SkillRankData>("SkillRankData");
  config.shopData = &Asset<IAP::ShopData>("ShopData");
  config.userData = &Asset<Core::UserData>("UserData");
  config.revenue = &Asset<Economy::Revenue>("Revenue");
  config.claimStarPopupLogger = &Asset<Ads::ClaimStarPopupLogger>("ClaimStarPopupLogger");
}
}  // namespace

// Runs the helpers one after another. Each takes only the scene and returns nothing, so the wiring
// of one does not depend on another having run. The order does fix the order in which the root
// objects are created; check the components' own start-up before changing it.
void BuildMaster(Engine::Scene& scene) {
  AddSceneLoader(scene);
  AddAnalytics(scene);
  AddLifeManager(scene);
  AddAdsManager(scene);
  AddPlayerProfileManager(scene);
  AddPurchaser(scene);
  AddRemoteConfig(scene);
  // The reminders are scheduled and cancelled wherever the player is.
  scene.CreateObject("NotificationControllerAndroid").Add<Notifications::NotificationControllerAndroid>();
  AddMusicAndConsent(scene);
}

}  // namespace Vessik::Scenes
