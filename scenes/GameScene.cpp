/*
 * Assembles the objects a level needs whatever the edition: toy pool, combo manager, timer, level
 * controller, magnet, saver and level table writer. BuildGame creates the timer before the level
 * controller, which keeps a pointer to it, and the timer is then subscribed to the controller's
 * events; the magnet and the saver come later because they take what those two steps return.
 * Beyond these direct links the objects share state through assets looked up by name, so two
 * components given the same key work on the same object.
 */
#include "board/GameZone.h"
#include "board/MagnetAnimation.h"
#include "board/MagnetPowerUp.h"
#include "board/ToyCatalogue.h"
#include "board/ToyPool.h"
#include "board/ToySpawner.h"
#include "economy/Chest.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/ComboManager.h"
#include "economy/Costs.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "board/GameDataBaseController.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "foundation/ToyDataLogger.h"
#include "foundation/UserData.h"
#include "level/FailStatusHolder.h"
#include "level/GameplayManager.h"
#include "level/LevelDataLogger.h"
#include "level/LevelEndSettings.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/PiggyBankShowedLevels.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRank.h"
#include "level/TestCustomGameVariables.h"
#include "level/ToyLevelController.h"
#include "platform/engine/Game.h"
#include "scenes/SceneBuilders.h"
#include "ui/Popup.h"

namespace Vessik::Scenes {

namespace {
// Logs a missing asset and returns null, so building goes on. Code that reads from an asset while
// building must test the pointer first, as is done for Costs, LevelEndSettings and the catalogue;
// elsewhere the pointer is stored as found, null included.
template <typename T>
T* Asset(const char* name) {
  T* found = Engine::Game::Current().Assets().Find<T>(name);
  if (!found) Engine::Log::Error("The game scene needs the asset {}", name);
  return found;
}

void AddToyPool(Engine::Scene& scene) {
  auto& pool = scene.CreateObject("ToyPool").Add<Toys::ToyPool>();
  pool.gameZone = Asset<Toys::GameZone>("GameZone");
  pool.toyDataLogger = Asset<Data::ToyDataLogger>("ToyDataLogger");
  pool.toyDataInSlotLogger = Asset<Data::ToyDataInSlotLogger>("ToyDataInSlotLogger");
}

// Returns the timer because the level controller and the saver both need it. The scene owns the
// component, so they hold plain pointers to it.
Levels::LevelTimeManager& AddLevelTimeManager(Engine::Scene& scene) {
  auto& timer = scene.CreateObject("LevelTimeManager").Add<Levels::LevelTimeManager>();
  timer.failStatusHodler = Asset<Levels::FailStatusHolder>("FailStatusHolder");
  timer.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  // Unlike the pointers around it, the cost is read out of its asset here. Without the Costs asset
  // the timer keeps its default cost.
  if (auto* costs = Asset<Economy::Costs>("Costs")) timer.extraOneMinuteCost = costs->ExtraOneMinuteCost();
  timer.gold = Asset<Economy::Resource>("Gold");
  timer.freezeTime = Asset<Economy::PowerUp>("FreezeTimePowerUp");
  timer.extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
  // Popups are named by their assets, so the timer needs no reference to the interface scene where
  // their widgets are built.
  timer.failedPopup = Asset<UI::Popup>("FailedPopup");
  timer.timeIsUpPopup = Asset<UI::Popup>("TimeIsUpPopup");
  timer.currentSkillRank = Asset<Levels::SkillRank>("SkillRank");
  return timer;
}

// Writes a new Palomir level table into the food catalogue.
void AddToyLevelController(Engine::Scene& scene) {
  auto& levels = scene.CreateObject("ToyLevelController").Add<Levels::ToyLevelController>();
  levels.levelDataLogger = Asset<Levels::LevelDataLogger>("LevelDataLogger");
  // If the catalogue can't be found, toyList keeps its default and the object still exists.
  if (auto* catalogue = Asset<Toys::ToyCatalogue>("ToyCatalogue")) levels.toyList = catalogue->fastFoodObjects;
}

// What the level controller's win half pays out, records and opens.
void AddWinHalf(Levels::GameplayManager& controller) {
  // LevelChest and StarChest are the same keys that the chest bars and popups use, so the
  // controller and those screens refer to the same chests.
  controller.revenue = Asset<Economy::Revenue>("Revenue");
  controller.goldResource = Asset<Economy::Resource>("Gold");
  controller.life = Asset<Economy::Resource>("Lives");
  controller.piggyBankChest = Asset<Economy::Chest>("PiggyBank");
  controller.levelChest = Asset<Economy::Chest>("LevelChest");
  controller.starChest = Asset<Economy::Chest>("StarChest");
  controller.showPiggyBankLevelData = Asset<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData");
  controller.piggyBankShowedLevels = Asset<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels");
  // The level setting is read once, during building; if the asset is missing, openChestLevelEnd
  // keeps its default.
  if (auto* levelEnd = Asset<Levels::LevelEndSettings>("LevelEndSettings")) {
    controller.openChestLevelEnd = levelEnd->OpenChestLevelEnd();
  }
}

// Needs a timer that already exists. The link runs both ways: the controller holds the timer by
// pointer, and the timer listens to the controller's events.
Levels::GameplayManager& AddGameplayManager(Engine::Scene& scene, Levels::LevelTimeManager& timer) {
  auto& controller = scene.CreateObject("GameplayManager").Add<Levels::GameplayManager>();
  controller.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  controller.timeManager = &timer;
  controller.stars = Asset<Economy::Resource>("LevelStars");
  controller.opponentStars = Asset<Economy::Resource>("OpponentStars");
  controller.userData = Asset<Core::UserData>("UserData");
  // AddMagnet takes this pointer from the controller instead of looking the asset up again, so it
  // has to be set before that call.
  controller.autoMatcherPowerUp = Asset<Economy::PowerUp>("MagnetPowerUp");
  controller.extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
  controller.currentSkillRank = Asset<Levels::SkillRank>("SkillRank");
  controller.testCustomGameVariables = Asset<Levels::TestCustomGameVariables>("TestCustomGameVariables");
  controller.saveDataLogger = Asset<Core::SaveDataLogger>("SaveDataLogger");
  controller.levelTimeLogger = Asset<Data::LevelTimeLogger>("LevelTimeLogger");
  controller.claimStartPopupLogger = Asset<Ads::ClaimStarPopupLogger>("ClaimStarPopupLogger");
  AddWinHalf(controller);
  // The subscription waits until here because the timer is made first, when there is no controller
  // to listen to. Dropping it would leave the timer deaf to level starts and restarts.
  timer.ListenTo(controller.LevelStart, controller.LevelRestart);
  return controller;
}

// The magnet booster's object, placed at the origin once the level's toys
// are there: it pulls from above the middle of the board.
void AddMagnet(Engine::Scene& scene, Levels::GameplayManager& gameplay) {
  // A template and not an ordinary scene object: the controller gets it through its magnet member
  // and brings the magnet in when the toys are there.
  auto& magnet = scene.CreateTemplate("Magnet");
  auto& power = magnet.Add<Toys::MagnetPowerUp>();
  power.autoMatchPowerUp = gameplay.autoMatcherPowerUp;
  power.disableTouchPanel = Asset<UI::Popup>("DisableTouchPanel");
  auto& first = Engine::SceneObject::Create("FirstPosition", &magnet.transform());
  // The two positions are children of the magnet, so they follow wherever it is placed. With the
  // magnet at the origin, local and world positions agree: 0.6 to either side of the middle, at
  // height 4 and z 4.
  first.transform().SetLocalPosition({-0.6f, 4, 4});
  auto& second = Engine::SceneObject::Create("SecondPosition", &magnet.transform());
  second.transform().SetLocalPosition({0.6f, 4, 4});
  power.FirstPosition = &first.transform();
  power.SecondPosition = &second.transform();
  magnet.Add<Toys::MagnetAnimation>();
  gameplay.magnet = &magnet;
}

// Uses the same LevelStars, SaveDataLogger and LevelTimeLogger assets as the level controller, so
// that what is saved on losing focus comes from the state the controller works with.
void AddSaveOnFocusLoss(Engine::Scene& scene, Levels::LevelTimeManager& timer, Levels::GameplayManager& gameplay) {
  auto& saver = scene.CreateObject("GameDataBaseController").Add<Toys::GameDataBaseController>();
  saver.saveDataLogger = Asset<Core::SaveDataLogger>("SaveDataLogger");
  saver.levelTimeLogger = Asset<Data::LevelTimeLogger>("LevelTimeLogger");
  saver.timeManager = &timer;
  saver.stars = Asset<Economy::Resource>("LevelStars");
  saver.gameplay = &gameplay;
}
}  // namespace

// The order of the timer, controller, magnet and saver is fixed by their parameters; the pool, the
// combo manager and the level table writer take nothing from the others. This scene has to be up
// before the interface scene, whose touch blocker looks for GameplayManager::Instance() while it
// is being built and hears no level start without it.
void BuildGame(Engine::Scene& scene) {
  AddToyPool(scene);
  scene.CreateObject("ComboManager").Add<Economy::ComboManager>();
  auto& timer = AddLevelTimeManager(scene);
  auto& gameplay = AddGameplayManager(scene, timer);
  AddMagnet(scene, gameplay);
  AddSaveOnFocusLoss(scene, timer, gameplay);
  AddToyLevelController(scene);
}

}  // namespace Vessik::Scenes
