#include "scenes/GameSetup.h"

#include "platform/physics/PhysicsSettings.h"

namespace Vessik::Scenes {

void RegisterAssetTypes(Engine::AssetDatabase& database) {
  database.RegisterType<Engine::Physics::PhysicsSettings>("PhysicsSettings");
}

std::vector<Engine::SceneDefinition> SceneTable() { return {}; }

Engine::GameOptions MakeOptions(std::string edition, std::filesystem::path dataFolder) {
  Engine::GameOptions options;
  options.edition = std::move(edition);
  options.dataFolder = std::move(dataFolder);
  options.registerAssetTypes = RegisterAssetTypes;
  return options;
}

void StartGame(Engine::Game& game) {
  game.LoadAssets();
  game.Scenes().SetBuildScenes(SceneTable());
  if (game.Scenes().sceneCountInBuildSettings() > 0) game.Scenes().LoadScene(0);
}

}  // namespace Vessik::Scenes
