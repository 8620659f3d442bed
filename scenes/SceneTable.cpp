/*
 * Lists the game's scenes, tying a name and a path derived from it to the function that fills the
 * scene. References to scenes are made by the same path rule, so a name used elsewhere has to
 * match an entry here. The position of an entry is its build index.
 */
#include <utility>

#include "scenes/GameSetup.h"
#include "scenes/SceneBuilders.h"

namespace Vessik::Scenes {

std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name); }

Levels::SceneReference Reference(std::string_view name) { return {ScenePath(name)}; }

namespace {
Engine::SceneDefinition Scene(std::string name, std::function<void(Engine::Scene&)> build) {
  // Has to be worked out before the return, which moves `name` away.
  std::string path = ScenePath(name);
  return {std::move(name), std::move(path), std::move(build)};
}
}  // namespace

std::vector<Engine::SceneDefinition> SceneTable(bool debugTools) {
  // A build that opens on the privacy-policy scene reaches the master at build index 2.
  std::vector<Engine::SceneDefinition> table{
      Scene("popups_Tavolin_v2", BuildPopups),
      Scene("popups", BuildPopups),
      Scene("master", BuildMaster),
      Scene("loadingSceneTavolin", BuildLoadingSceneTavolin),
      Scene("loadingScenePalomir", BuildLoadingScenePalomir),
      Scene("mainMenuTavolin", BuildMainMenu),
      Scene("mainMenuPalomir", BuildMainMenu),
      Scene("game", BuildGame),
      Scene("tavolinGameUI", BuildTavolinGameUI),
      Scene("gameTavolin", BuildGameTavolin),
      Scene("palomirGameUI", BuildPalomirGameUI),
      Scene("gamePalomir", BuildGamePalomir),
      Scene("gameUI", BuildGameUI),
      Scene("gameHatch", BuildGameHatch),
      Scene("toyShowcaseTavolin", BuildToyShowcaseTavolin),
      Scene("toyShowcasePalomir", BuildToyShowcasePalomir),
      Scene("loader", BuildLoaderScene),
  };
  // Runs on the finished list, so scenes appended here leave the earlier build indices unchanged.
  if (debugTools) AddDebugTools(table);
  return table;
}

}  // namespace Vessik::Scenes
