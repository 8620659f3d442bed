#pragma once
// The scene builders: each makes one scene's objects and components and sets
// their authored fields (see SceneTable for which scene each builds).
#include <string>
#include <string_view>
#include <vector>

#include "level/SceneReference.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

// The table's path of a scene, from its name, and a reference to it.
std::string ScenePath(std::string_view name);
Levels::SceneReference Reference(std::string_view name);

// The scene loader and the managers kept for the whole run.
void BuildMaster(Engine::Scene& scene);
// The popup manager, the confetti and every popup (both rack editions).
void BuildPopups(Engine::Scene& scene);
// The same into another scene; without a rack there is no out-of-boxes popup.
UI::PopupManager& BuildPopupSet(Engine::Scene& scene, bool withRack);
// The fake progress: with its bar in Tavolin, dots only in Palomir.
void BuildLoadingSceneTavolin(Engine::Scene& scene);
void BuildLoadingScenePalomir(Engine::Scene& scene);
// The main menu with its play, settings and avatar buttons (both rack editions).
void BuildMainMenu(Engine::Scene& scene);
// The level's common scene: the live-toy registry, the combo, the countdown,
// the level controller (with its win half), the save taken on losing focus
// and the writer of a new Palomir level table.
void BuildGame(Engine::Scene& scene);
// The game interfaces: a canvas and the touch blocker laid over the board
// from every level start and restart until the level's toys are ready; in
// the rack editions the head-up display, the star flights and the "well done" banner, and in
// Palomir the mascot; Quorrel's, which has no popups scene, holds the popups
// too, and the pair board's tutorial hand.
void BuildTavolinGameUI(Engine::Scene& scene);
void BuildPalomirGameUI(Engine::Scene& scene);
void BuildGameUI(Engine::Scene& scene);
// The board of each edition: camera and its fit, play area with walls, ground
// and drag plane, the toy spawner with the catalogue's lists; the rack
// editions add the rack area with its slots, the rack, the held toy and the
// toy sounds; the pair board adds the match zone over the shredder. The
// live-toy registry lives in the game scene.
void BuildGameTavolin(Engine::Scene& scene);
void BuildGamePalomir(Engine::Scene& scene);
void BuildGameHatch(Engine::Scene& scene);
// The toy showcase beside the level scenes: its own camera and the slots
// the newly unlocked kinds turn in.
void BuildToyShowcaseTavolin(Engine::Scene& scene);
void BuildToyShowcasePalomir(Engine::Scene& scene);
// The developers' tools of a debug-tools run: the board checks on each
// board's spawner, the master's loader told to load "levelDebug" (the level
// tools, the record-tree scaffold, the level-list draft and the crash
// buttons) beside the game scenes, and that scene appended to the table.
void AddDebugTools(std::vector<Engine::SceneDefinition>& table);
void BuildLevelDebug(Engine::Scene& scene);
// The privacy-policy first scene of a build that starts with it; the game's
// own start is the master scene.
void BuildLoaderScene(Engine::Scene& scene);

}  // namespace Vessik::Scenes
