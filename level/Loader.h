#pragma once
// The first-scene loader of a build that asks for the privacy policy before
// its game (the game's own first scene is the master scene). It loads build
// index 2 alone once the integer preference "policy_agree" exists: at its
// start when it does, else when the player agrees on the policy panel. One
// load at a time: nothing starts a second while one is under way.
// - Waking: keeps the screen awake, asks for 60 frames per second, becomes Instance.
// - Starting: wraps the links of the policy text, the load step, then the
//   label cycles "Loading", "Loading.", "Loading..", "Loading..." every 0.42 s.
// - The load waits 0.1 s, then loads with activation held and allows it once
//   the load's progress reaches 0.9.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vessik::Levels {

class Loader : public Engine::Component {
 public:
  static constexpr const char* PolicyKey = "policy_agree";
  static constexpr int GameBuildIndex = 2;

  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  static Loader* Instance();

  // The agree button: stores `i` as "policy_agree", hides the panel, loads.
  void SetPolicy(int i);
  // Loads when the policy panel is not shown.
  void LoadSceneIfNotInitialize();

  Engine::ObjectRef<Engine::SceneObject> policyArea;    // the privacy-policy panel, hidden at first
  Engine::ObjectRef<Engine::Widgets::Text> loadingText;  // the dots label
  Engine::ObjectRef<Engine::Widgets::Text> policyText;   // its links are made clickable
  bool isLoaded = false;                                 // a load has started

 private:
  void StartLoad();
  Engine::Coroutine LoadRoutine(int buildIndex);
  Engine::Coroutine LoadingTextRoutine();
};

}  // namespace Vessik::Levels
