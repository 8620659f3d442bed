/*
 * Ties the game to its engine: it maps asset type names to C++ types, lists the assets a run
 * needs, and fills in the options and first steps of a run. MakeOptions hands RegisterAssetTypes
 * and DefineShredEffects to the engine as callbacks, and RegisterAssetTypes ends by calling
 * RequireAssets, so one callback covers both lists. StartGame then loads the assets, sets the
 * scene table and loads the first scene, in that order. No state is kept here between calls; it
 * lives in the AssetDatabase and the Game passed in. A new asset type needs a line in the first
 * list, and one in the second if its absence should be an error.
 */
#include "scenes/GameSetup.h"

#include "board/GameZone.h"
#include "board/RandomObjectCreatorSettings.h"
#include "board/RawMaterial.h"
#include "board/ToyAttribute.h"
#include "board/ToyCatalogue.h"
#include "board/ToyMetadata.h"
#include "board/ToyModels.h"
#include "board/ToyScaleData.h"
#include "economy/AdsSettings.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/Chest.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/Costs.h"
#include "economy/FreeGoldLog.h"
#include "economy/FreeLifeLog.h"
#include "economy/NoAds.h"
#include "economy/PowerUp.h"
#include "economy/RemoteGameData.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "economy/ShopData.h"
#include "economy/UnlimitedLives.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "foundation/ABTestData.h"
#include "foundation/InternetTimeSettings.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "foundation/StorageSettings.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "foundation/ToyDataLogger.h"
#include "foundation/UserData.h"
#include "foundation/analytics/DeepLinkSettings.h"
#include "foundation/analytics/EventKeyTable.h"
#include "level/DifficultyPatternData.h"
#include "level/FailStatusHolder.h"
#include "level/LevelDataLogger.h"
#include "level/LevelEndSettings.h"
#include "level/LevelProgress.h"
#include "level/PiggyBankShowedLevels.h"
#include "level/PolicyText.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRank.h"
#include "level/SkillRankData.h"
#include "level/TestCustomGameVariables.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/services/AppInfo.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/services/SandboxReviewSettings.h"
#include "platform/services/SandboxStoreSettings.h"
#include "platform/ui/AnimatorData.h"
#include "platform/ui/SkeletonData.h"
#include "scenes/ShopAssets.h"
#include "scenes/Shredder.h"
#include "social/CountryFlagsStoredList.h"
#include "social/FakePlayerNames.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/LocationLookupSettings.h"
#include "social/NotificationContent.h"
#include "social/PlayerAvatar.h"
#include "social/PlayerProfile.h"
#include "social/RateUs.h"
#include "social/SocialShareSettings.h"
#include "ui/BundlePopupData.h"
#include "ui/ChestPowerUps.h"
#include "ui/ClaimStarBarData.h"
#include "ui/OfferColumnSettings.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/Popup.h"
#include "ui/PurchasedProductData.h"
#include "ui/VideoGoldAmounts.h"
#include "ui/WheelDatas.h"

namespace Vessik::Scenes {

// Binds each type name, as the asset data spells it, to a C++ type. The compiler can not check the
// string against the template argument, so the two must be kept in step by hand. The namespace is
// not part of the name: IAP::ShopData is plain "ShopData", so two types of the same name in
// different namespaces would ask for the same key. The signature has to fit
// GameOptions::registerAssetTypes, which MakeOptions points at this function.
void RegisterAssetTypes(Engine::AssetDatabase& database) {
  database.RegisterType<Core::StorageSettings>("StorageSettings");
  database.RegisterType<Core::Settings>("Settings");
  database.RegisterType<Core::UserData>("UserData");
  database.RegisterType<Core::ABTestData>("ABTestData");
  database.RegisterType<Analytics::EventKeyTable>("EventKeyTable");
  database.RegisterType<Core::SaveDataLogger>("SaveDataLogger");
  database.RegisterType<Levels::LevelProgress>("LevelProgress");
  // Registered, but not named in RequireAssets, as are ShopData, WheelDatas, PlayerAvatar,
  // ToyAttribute, RawMaterial, ToyMetadata and the three Sandbox settings. The type name is known
  // for these, but that list does not insist on an asset of the type.
  database.RegisterType<Levels::PolicyText>("PolicyText");
  database.RegisterType<Levels::DifficultyPatternData>("DifficultyPatternData");
  database.RegisterType<Levels::SkillRankData>("SkillRankData");
  database.RegisterType<Levels::SkillRank>("SkillRank");
  database.RegisterType<Levels::LevelDataLogger>("LevelDataLogger");
  database.RegisterType<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData");
  database.RegisterType<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels");
  database.RegisterType<Levels::LevelEndSettings>("LevelEndSettings");
  // One type name serves many assets: RequireAssets asks for 31 popups by their own names, all of
  // this one type. A new popup therefore needs no further line here, only an asset and, if the
  // game depends on it, an entry there. AudioClip, Resource, Chest, PowerUp and ChestPowerUps work
  // the same way.
  database.RegisterType<UI::Popup>("Popup");
  database.RegisterType<Engine::Audio::AudioClip>("AudioClip");
  database.RegisterType<Economy::Resource>("Resource");
  database.RegisterType<Economy::Chest>("Chest");
  database.RegisterType<Economy::PowerUp>("PowerUp");
  database.RegisterType<Economy::Revenue>("Revenue");
  database.RegisterType<Economy::Costs>("Costs");
  database.RegisterType<Economy::FreeLifeLog>("FreeLifeLog");
  database.RegisterType<Economy::UnlimitedLives>("UnlimitedLives");
  database.RegisterType<Economy::FreeGoldLog>("FreeGoldLog");
  database.RegisterType<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  database.RegisterType<Economy::WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog");
  database.RegisterType<IAP::NoAds>("NoAds");
  database.RegisterType<IAP::ShopData>("ShopData");
  database.RegisterType<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  database.RegisterType<UI::BundlePopupData>("BundlePopupData");
  database.RegisterType<UI::PurchasedProductData>("PurchasedProductData");
  database.RegisterType<UI::OfferColumnSettings>("OfferColumnSettings");
  database.RegisterType<Ads::AdsSettings>("AdsSettings");
  database.RegisterType<Ads::RemoteGameData>("RemoteGameData");
  database.RegisterType<Ads::ClaimStarPopupLogger>("ClaimStarPopupLogger");
  database.RegisterType<Notifications::NotificationContent>("NotificationContent");
  database.RegisterType<UI::OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog");
  database.RegisterType<UI::VideoGoldAmounts>("VideoGoldAmounts");
  database.RegisterType<UI::ChestPowerUps>("ChestPowerUps");
  database.RegisterType<UI::WheelDatas>("WheelDatas");
  database.RegisterType<Engine::Physics::PhysicsSettings>("PhysicsSettings");
  database.RegisterType<Engine::Services::SandboxAdSettings>("SandboxAdSettings");
  database.RegisterType<Engine::Services::AppInfo>("AppInfo");
  database.RegisterType<InAppReview::RateUs>("RateUs");
  // The key comes from the class's constant here, and RequireAssets uses the same constant as the
  // asset's name. For this class one string is thus both type name and asset name, and changing it
  // changes both lookups at once.
  database.RegisterType<Social::SocialShareSettings>(Social::SocialShareSettings::AssetName);
  database.RegisterType<Engine::Services::SandboxReviewSettings>(Engine::Services::SandboxReviewSettings::AssetName);
  database.RegisterType<Engine::Services::SandboxStoreSettings>(Engine::Services::SandboxStoreSettings::AssetName);
  database.RegisterType<PlayerData::PlayerAvatar>("PlayerAvatar");
  database.RegisterType<PlayerData::PlayerProfile>("PlayerProfile");
  database.RegisterType<LeaderBoard::FakePlayerNames>("FakePlayerNames");
  database.RegisterType<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  database.RegisterType<LeaderBoard::LocationLookupSettings>("LocationLookupSettings");
  database.RegisterType<Analytics::DeepLinkSettings>("DeepLinkSettings");
  database.RegisterType<Core::InternetTimeSettings>("InternetTimeSettings");
  database.RegisterType<Levels::TestCustomGameVariables>("TestCustomGameVariables");
  database.RegisterType<Toys::RandomObjectCreatorSettings>("RandomObjectCreatorSettings");
  database.RegisterType<Toys::ToyAttribute>("ToyAttribute");
  database.RegisterType<Toys::RawMaterial>("RawMaterial");
  database.RegisterType<LeaderBoard::CountryFlagsStoredList>("CountryFlagsStoredList");
  database.RegisterType<UI::ClaimStarBarData>("ClaimStarBarData");
  database.RegisterType<Engine::Widgets::AnimatorData>("AnimatorData");
  database.RegisterType<Engine::Widgets::SkeletonData>("SkeletonData");
  database.RegisterType<Engine::Render::SpriteDrawings>("SpriteDrawings");
  database.RegisterType<Data::LevelTimeLogger>("LevelTimeLogger");
  database.RegisterType<Data::ToyDataLogger>("ToyDataLogger");
  database.RegisterType<Data::ToyDataInSlotLogger>("ToyDataInSlotLogger");
  database.RegisterType<Levels::FailStatusHolder>("FailStatusHolder");
  database.RegisterType<Toys::ToyMetadata>("ToyMetadata");
  database.RegisterType<Toys::ToyModels>("ToyModels");
  database.RegisterType<Toys::ToyCatalogue>("ToyCatalogue");
  database.RegisterType<Toys::ToyScaleData>("ToyScaleData");
  database.RegisterType<Toys::GameZone>("GameZone");
  // The shop's types are added by their own function. It runs before RequireAssets so that the
  // type names are in the database by the time assets are asked for.
  RegisterShopAssetTypes(database);
  // Last, so that each type required below has been registered first. Because the call is made
  // here, whoever runs this function gets the requirements too and need not call RequireAssets
  // separately.
  RequireAssets(database);
}

// Names the assets one by one, each with the type it must have. The string is the asset's own
// name, which may equal its type name ("Settings") or not ("Gold" is a Resource). Code elsewhere
// looks assets up by these same strings, so renaming an asset means changing its entry here and
// each lookup, such as those in the head-up display.
void RequireAssets(Engine::AssetDatabase& database) {
  // The type was registered under a literal, while the asset is asked for by the class's constant.
  // These are two separate keys: a changed constant moves the asset that is looked for, but leaves
  // the registered type name as it was. The same holds for the other classes below whose type was
  // registered by a literal and whose asset goes by AssetName.
  database.Require<Core::StorageSettings>(Core::StorageSettings::AssetName);
  database.Require<Core::Settings>("Settings");
  database.Require<Core::UserData>("UserData");
  database.Require<Core::ABTestData>("ABTestData");
  database.Require<Analytics::EventKeyTable>("EventKeyTable");
  database.Require<Core::SaveDataLogger>("SaveDataLogger");
  database.Require<Levels::LevelProgress>("LevelProgress");
  database.Require<Levels::DifficultyPatternData>("DifficultyPatternData");
  database.Require<Levels::SkillRankData>("SkillRankData");
  database.Require<Levels::SkillRank>("SkillRank");
  database.Require<Levels::LevelDataLogger>("LevelDataLogger");
  database.Require<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData");
  database.Require<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels");
  database.Require<Levels::LevelEndSettings>("LevelEndSettings");
  // The names are plain strings in a loop because they share one type. Some are also built at run
  // time: PowerUpButton joins "Buy", the power-up's name and "Popup", so a power-up named
  // "HintPowerUp" leads to "BuyHintPowerUpPopup". Renaming one of the four Buy popups or its
  // power-up alone would break that match.
  for (const char* name : {"LevelClearPopup", "UnlockedToysPopup", "ClaimStarPopup", "OldClaimStarPopup",
                           "PiggyBankAnimationPopup", "PiggyBankPopup", "PowerUpChoicePopupInGame",
                           "PowerUpChoicePopupPreGame", "StarChestOpenPopup", "LevelChestOpenPopup", "DisableTouchPanel",
                           "SettingsPopup", "AvatarSelectionPopup", "ShopPopup", "LifePopup", "LifePopupExtended", "PausePopup",
                           "SecondThoughtPopup", "OutOfBoxPopup", "BuyHintPowerUpPopup", "BuyFreezeTimePowerUpPopup",
                           "BuyMagnetPowerUpPopup", "BuyExtraTimePowerUpPopup", "RateUsPopup", "StarChestClaimPopup",
                           "LevelChestClaimPopup"}) {
    database.Require<UI::Popup>(name);
  }
  // "Gold" is the one the in-level power-up buttons look up, to hand to their controllers beside
  // the buy popup.
  for (const char* name : {"Gold", "Lives", "LevelStars", "OpponentStars"}) database.Require<Economy::Resource>(name);
  for (const char* name : {"StarChest", "LevelChest", "PiggyBank"}) database.Require<Economy::Chest>(name);
  // Each of the four has a Buy popup in the list above. A fifth that gets an in-level button needs
  // its own Buy popup as well, since PowerUpButton looks that up for whatever power-up it is
  // given.
  for (const char* name : {"HintPowerUp", "FreezeTimePowerUp", "MagnetPowerUp", "ExtraTimePowerUp"}) {
    database.Require<Economy::PowerUp>(name);
  }
  database.Require<Economy::Revenue>("Revenue");
  database.Require<Economy::Costs>("Costs");
  database.Require<Economy::FreeLifeLog>("FreeLifeLog");
  database.Require<Economy::UnlimitedLives>("UnlimitedLives");
  database.Require<UI::OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog");
  database.Require<UI::VideoGoldAmounts>("VideoGoldAmounts");
  // The names pair with two of the chests above: "StarChest" and "LevelChest" each have a list
  // called after them, while "PiggyBank" has none here.
  for (const char* name : {"StarChestPowerUps", "LevelChestPowerUps"}) database.Require<UI::ChestPowerUps>(name);
  database.Require<Engine::Physics::PhysicsSettings>("PhysicsSettings");
  database.Require<Economy::FreeGoldLog>("FreeGoldLog");
  database.Require<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  database.Require<Economy::WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog");
  database.Require<IAP::NoAds>("NoAds");
  database.Require<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  database.Require<UI::BundlePopupData>("BundlePopupData");
  database.Require<UI::PurchasedProductData>("PurchasedProductData");
  database.Require<UI::OfferColumnSettings>("OfferColumnSettings");
  // More popups outside the long loop; "FailedPopup" and "TimeIsUpPopup" follow further down. To
  // see whether a popup is required, look in all of these places.
  for (const char* name : {"SpecialOfferPopup", "PurchasedRewardsPopup", "NoInternetPopup"}) database.Require<UI::Popup>(name);
  database.Require<Ads::AdsSettings>("AdsSettings");
  database.Require<Ads::RemoteGameData>("RemoteGameData");
  database.Require<Ads::ClaimStarPopupLogger>("ClaimStarPopupLogger");
  database.Require<Notifications::NotificationContent>(Notifications::NotificationContent::AssetName);
  database.Require<Engine::Services::AppInfo>(Engine::Services::AppInfo::AssetName);
  database.Require<InAppReview::RateUs>("RateUs");
  database.Require<Social::SocialShareSettings>(Social::SocialShareSettings::AssetName);
  database.Require<PlayerData::PlayerProfile>("PlayerProfile");
  database.Require<LeaderBoard::FakePlayerNames>(LeaderBoard::FakePlayerNames::AssetName);
  database.Require<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  database.Require<LeaderBoard::LocationLookupSettings>(LeaderBoard::LocationLookupSettings::AssetName);
  database.Require<Analytics::DeepLinkSettings>(Analytics::DeepLinkSettings::AssetName);
  database.Require<Core::InternetTimeSettings>(Core::InternetTimeSettings::AssetName);
  database.Require<Levels::TestCustomGameVariables>("TestCustomGameVariables");
  database.Require<Toys::RandomObjectCreatorSettings>(Toys::RandomObjectCreatorSettings::AssetName);
  database.Require<LeaderBoard::CountryFlagsStoredList>("CountryFlagsStoredList");
  database.Require<UI::ClaimStarBarData>("ClaimStarBarData");
  // Here the asset's name differs from its type's: the type is registered as "AnimatorData", the
  // asset is "PiggyAnimator". Renaming the asset touches this line, renaming the type touches the
  // registration. "MascotSkeleton" below is the same case.
  database.Require<Engine::Widgets::AnimatorData>("PiggyAnimator");
  database.Require<Engine::Widgets::SkeletonData>("MascotSkeleton");
  // Interface::Draw takes its sprites from the current SpriteDrawings and leaves an image without
  // one when there are none, so buttons, panels and icons depend on such drawings being present.
  database.Require<Engine::Render::SpriteDrawings>(Engine::Render::SpriteDrawings::AssetName);
  database.Require<Data::LevelTimeLogger>("LevelTimeLogger");
  database.Require<Data::ToyDataLogger>("ToyDataLogger");
  database.Require<Data::ToyDataInSlotLogger>("ToyDataInSlotLogger");
  database.Require<Levels::FailStatusHolder>("FailStatusHolder");
  database.Require<Toys::ToyModels>("ToyModels");
  database.Require<Toys::ToyCatalogue>("ToyCatalogue");
  database.Require<Toys::ToyScaleData>("ToyScaleData");
  database.Require<Toys::GameZone>("GameZone");
  database.Require<UI::Popup>("FailedPopup");
  database.Require<UI::Popup>("TimeIsUpPopup");
  for (const char* name : {"ToyPickSound", "ToySendSound", "ToyPutSound", "MergeStarSound", "ToySpawnerSound",
                           "WellDoneSound", "HandSound", "CorrectMatchSound"}) {
    database.Require<Engine::Audio::AudioClip>(name);
  }
  // Both clips are looked up by PowerUpEffects in the head-up display, the first for the hint
  // controller and the second for the freeze controller.
  for (const char* name : {"HintSound", "FreezeSound"}) database.Require<Engine::Audio::AudioClip>(name);
  for (const char* name : {"StarFlightSound", "CoinSound", "ChestOpenSound"}) database.Require<Engine::Audio::AudioClip>(name);
}

// Fills in the options without starting anything. Both arguments are taken by value and moved on,
// so a caller that passes temporaries pays for no extra copy of the string or the path.
Engine::GameOptions MakeOptions(std::string edition, std::filesystem::path dataFolder) {
  Engine::GameOptions options;
  options.edition = std::move(edition);
  options.dataFolder = std::move(dataFolder);
  // Stored, not called: no asset type is registered yet when MakeOptions returns. That happens
  // once the engine invokes the callback with its database.
  options.registerAssetTypes = RegisterAssetTypes;
  options.defineTemplates = DefineShredEffects;
  return options;
}

// Expects a game whose options already carry the callbacks set in MakeOptions. The order of the
// three steps matters, as each relies on the one before it.
void StartGame(Engine::Game& game, bool debugTools) {
  // Scene building code looks assets up by name and stores their addresses in controllers, so the
  // assets have to be there before a scene is built.
  game.LoadAssets();
  // The flag only affects which table is built, so it has to be decided before this point. The
  // table must be in place before Load, which picks a scene by name.
  game.Scenes().SetTable(SceneTable(debugTools));
  // FirstScene is the name "master", so the table just set must hold a scene of that name,
  // whatever edition is run.
  game.Scenes().Load(FirstScene);
}

}  // namespace Vessik::Scenes
