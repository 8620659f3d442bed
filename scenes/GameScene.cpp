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
#include "foundation/GameDataBaseController.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "foundation/ToyDataLogger.h"
#include "foundation/UserData.h"
#include "level/FailStatusHolder.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "level/LevelDataLogger.h"
#include "level/LevelTimeManager.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRank.h"
#include "level/ToyLevelController.h"
#include "level/WinSequence.h"
#include "platform/engine/Game.h"
#include "scenes/SceneBuilders.h"
#include "ui/Popup.h"

namespace Vessik::Scenes {

namespace {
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

Levels::LevelTimeManager& AddLevelTimeManager(Engine::Scene& scene) {
  auto& timer = scene.CreateObject("LevelTimeManager").Add<Levels::LevelTimeManager>();
  timer.failStatusHodler = Asset<Levels::FailStatusHolder>("FailStatusHolder");
  timer.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  if (auto* costs = Asset<Economy::Costs>("Costs")) timer.extraOneMinuteCost = costs->ExtraOneMinuteCost();
  timer.gold = Asset<Economy::Resource>("Gold");
  timer.freezeTime = Asset<Economy::PowerUp>("FreezeTimePowerUp");
  timer.extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
  timer.failedPopup = Asset<UI::Popup>("FailedPopup");
  timer.timeIsUpPopup = Asset<UI::Popup>("TimeIsUpPopup");
  timer.currentSkillRank = Asset<Levels::SkillRank>("SkillRank");
  return timer;
}

// The win half, fed by the countdown, the rank and the controller's board.
Levels::WinSequence& AddWinSequence(Engine::Scene& scene) {
  auto& win = scene.CreateObject("WinSequence").Add<Levels::WinSequence>();
  win.revenue = Asset<Economy::Revenue>("Revenue");
  win.stars = Asset<Economy::Resource>("LevelStars");
  win.goldResource = Asset<Economy::Resource>("Gold");
  win.life = Asset<Economy::Resource>("Lives");
  win.piggyBankChest = Asset<Economy::Chest>("PiggyBank");
  win.levelChest = Asset<Economy::Chest>("LevelChest");
  win.starChest = Asset<Economy::Chest>("StarChest");
  win.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  win.saveDataLogger = Asset<Core::SaveDataLogger>("SaveDataLogger");
  win.userData = Asset<Core::UserData>("UserData");
  if (auto* piggyLevels = Asset<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData")) {
    for (const auto& piggy : piggyLevels->PiggyBankLevelDatas()) win.piggyBankLevels.push_back(piggy.level);
  }
  return win;
}

void HookWinSequence(Levels::WinSequence& win, Levels::GameplayManager& gameplay, Levels::LevelTimeManager& timer) {
  Engine::ObjectRef<Levels::LevelTimeManager> countdown(&timer);
  Engine::ObjectRef<Levels::GameplayManager> controller(&gameplay);
  Engine::ObjectRef<Levels::SkillRank> rank = gameplay.currentSkillRank;
  win.secondsLeft = [countdown] { return countdown ? countdown->LevelTime() : 0; };
  win.increaseRank = [rank](std::int32_t secondsLeft, std::int32_t level) {
    if (rank) rank->IncreaseRank(secondsLeft, level);
  };
  win.toysForNextLevel = [controller] {
    std::vector<std::string> models;
    if (controller && controller->toySpawner) {
      for (const auto& model : controller->toySpawner->GetToysForNextLevel()) models.push_back(model.key);
    }
    return models;
  };
  win.spawnToysAndSetTimer = [controller] {
    if (controller) controller->SpawnToysAndSetTimer();
  };
  gameplay.winSequence = &win;
}

// Writes a new Palomir level table into the food catalogue.
void AddToyLevelController(Engine::Scene& scene) {
  auto& levels = scene.CreateObject("ToyLevelController").Add<Levels::ToyLevelController>();
  levels.levelDataLogger = Asset<Levels::LevelDataLogger>("LevelDataLogger");
  if (auto* catalogue = Asset<Toys::ToyCatalogue>("ToyCatalogue")) levels.toyList = catalogue->fastFoodObjects;
}

Levels::GameplayManager& AddGameplayManager(Engine::Scene& scene, Levels::LevelTimeManager& timer) {
  auto& controller = scene.CreateObject("GameplayManager").Add<Levels::GameplayManager>();
  controller.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  controller.timeManager = &timer;
  controller.stars = Asset<Economy::Resource>("LevelStars");
  controller.opponentStars = Asset<Economy::Resource>("OpponentStars");
  controller.userData = Asset<Core::UserData>("UserData");
  controller.autoMatcherPowerUp = Asset<Economy::PowerUp>("MagnetPowerUp");
  controller.extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
  controller.currentSkillRank = Asset<Levels::SkillRank>("SkillRank");
  controller.saveDataLogger = Asset<Core::SaveDataLogger>("SaveDataLogger");
  controller.levelTimeLogger = Asset<Data::LevelTimeLogger>("LevelTimeLogger");
  controller.claimStartPopupLogger = Asset<Ads::ClaimStarPopupLogger>("ClaimStarPopupLogger");
  timer.ListenTo(controller.LevelStart, controller.LevelRestart);
  return controller;
}

// The magnet booster's object, placed at the origin once the level's toys
// are there: it pulls from above the middle of the board.
void AddMagnet(Engine::Scene& scene, Levels::GameplayManager& gameplay) {
  auto& magnet = scene.CreateTemplate("Magnet");
  auto& power = magnet.Add<Toys::MagnetPowerUp>();
  power.autoMatchPowerUp = gameplay.autoMatcherPowerUp;
  power.disableTouchPanel = Asset<UI::Popup>("DisableTouchPanel");
  auto& first = Engine::SceneObject::Create("FirstPosition", &magnet.transform());
  first.transform().SetLocalPosition({-0.6f, 4, 4});
  auto& second = Engine::SceneObject::Create("SecondPosition", &magnet.transform());
  second.transform().SetLocalPosition({0.6f, 4, 4});
  power.FirstPosition = &first.transform();
  power.SecondPosition = &second.transform();
  magnet.Add<Toys::MagnetAnimation>();
  gameplay.magnet = &magnet;
}

void AddSaveOnFocusLoss(Engine::Scene& scene, Levels::LevelTimeManager& timer) {
  auto& saver = scene.CreateObject("GameDataBaseController").Add<Data::GameDataBaseController>();
  saver.saveDataLogger = Asset<Core::SaveDataLogger>("SaveDataLogger");
  saver.levelTimeLogger = Asset<Data::LevelTimeLogger>("LevelTimeLogger");
  saver.timeManager = &timer;
}
}  // namespace

void BuildGame(Engine::Scene& scene) {
  AddToyPool(scene);
  scene.CreateObject("ComboManager").Add<Economy::ComboManager>();
  auto& timer = AddLevelTimeManager(scene);
  auto& win = AddWinSequence(scene);
  auto& gameplay = AddGameplayManager(scene, timer);
  HookWinSequence(win, gameplay, timer);
  AddMagnet(scene, gameplay);
  AddSaveOnFocusLoss(scene, timer);
  AddToyLevelController(scene);
}

}  // namespace Vessik::Scenes
