#pragma once
// Puts the game together: the asset types it authors, its scene table, and
// the start of a run. The app and the test harness both start games here.
#include "platform/engine/Game.h"

namespace Vessik::Scenes {

// Every data asset type the assets folder may name, and the assets required.
void RegisterAssetTypes(Engine::AssetDatabase& database);
// The authored assets the game can not do without: each missing one is an
// error at start-up.
void RequireAssets(Engine::AssetDatabase& database);

// The scene table, in build order: every scene of every edition, the master
// scene at 2 (where the privacy-policy first scene leads). With the debug
// tools, the boards carry their checks and the level tools' scene
// "levelDebug" loads beside the game scenes.
std::vector<Engine::SceneDefinition> SceneTable(bool debugTools = false);

// Options for a game of `edition` ("quorrel", "tavolin" or "palomir").
Engine::GameOptions MakeOptions(std::string edition, std::filesystem::path dataFolder);

// The scene a run starts at.
inline constexpr const char* FirstScene = "master";

// Loads the assets and the first scene.
void StartGame(Engine::Game& game, bool debugTools = false);

}  // namespace Vessik::Scenes
