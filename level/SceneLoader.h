#pragma once
// The scene orchestrator of the master scene. It keeps the persistent scenes
// (the master, `persistentScenes` and the edition's popups scene) loaded for
// the whole run and swaps the others: every additive load first starts the
// unload of every loaded scene that is not persistent.
// - Waking: registers, switches the engine log off, asks for 60 frames per
//   second, keeps the screen awake, switches multi-touch off, readies the
//   vibration motor, hooks the scene-loaded notification (the new scene
//   becomes the active scene, then SceneLoaded is raised), logs every missing
//   scene reference as an error, and unloads every other scene when more
//   than the master is loaded.
// - Starting: loads the persistent scenes not loaded yet, in list order, then
//   the edition's loading scene; Quorrel, which has no menu, loads its game
//   scenes.
// - One load at a time: a scene whose load was requested and has not yet
//   completed counts as loaded, so asking again requests nothing; it is not
//   loaded yet, so no unload pass touches it.
// - An edition outside 0 to 2 throws std::out_of_range (start, menu, showcase).
// Loads are asynchronous: a requested scene arrives a few frames later.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "level/SceneReference.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"

namespace Vessik::Levels {

class SceneLoader : public Core::Singleton<SceneLoader> {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  // The edition's main menu (Quorrel has none); then hides the banner when
  // asked and sends "show_main_menu".
  void LoadMainMenu(bool shouldHideBannerAd);
  // `game`, then the edition's interface and board scenes, in one frame.
  void LoadGameplay();
  // The edition's showcase beside the game scenes, with no unload pass.
  void LoadToyShowcase();
  void UnloadToyShowcase();
  Enums::GameType GetGameType() const;
  // The first load by level; nothing calls it, scenes may bind it.
  void OnLoadStartFirstScene();

  Engine::Event<> SceneLoaded;  // after every scene load, the new scene already active

  Engine::ObjectRef<Core::UserData> userData;              // the edition switch
  Engine::ObjectRef<LevelProgress> levelProgress;          // the current level
  SceneReference master;                                   // always persistent
  std::vector<SceneReference> persistentScenes;            // further scenes kept for the run
  SceneReference popups;                                   // Palomir's popups
  SceneReference popups_Tavolin_v2;                        // Tavolin's popups
  SceneReference mainMenuPalomir, mainMenuTavolin;
  SceneReference game;                                     // level controller, countdown, toy registry
  SceneReference gameUI, gameHatch;                        // Quorrel's interface and board
  SceneReference tavolinGameUI, gameTavolin;
  SceneReference palomirGameUI, gamePalomir;
  SceneReference toyShowcasePalomir, toyShowcaseTavolin;
  SceneReference loadingSceneTavolin, loadingScenePalomir;
  SceneReference levelDebug;  // debug-tools runs only: loaded beside the game scenes

 private:
  // The edition's showcase scene; none for Quorrel.
  const SceneReference* ShowcaseScene() const;
  struct LoadUnderWay {
    std::string scenePath;
    std::shared_ptr<Engine::SceneLoad> operation;
  };

  void CheckSceneReferences() const;
  void LoadPersistentScenes();
  void AddPersistent(const SceneReference& scene);
  void LoadSceneAdditive(const SceneReference& scene);
  void LoadIfNotLoaded(const SceneReference& scene);
  void UnloadAllScenesExcept(const std::vector<SceneReference>& kept) const;
  // Loaded, or its load requested and not yet completed.
  bool IsLoadedOrUnderWay(const SceneReference& scene);
  void SetSelfActive(Engine::Scene& scene);
  void OnSceneLoaded();

  std::vector<LoadUnderWay> _loadsUnderWay;
  Engine::Connection setSelfActive;  // first handler of the scene-loaded notification
  Engine::Connection sceneLoaded;    // second
};

}  // namespace Vessik::Levels
