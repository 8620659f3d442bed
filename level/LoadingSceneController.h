#pragma once
// The loading scene's fake progress. From its start, once a frame at the end
// of the frame: while `_timer` has not passed `_loadingSceneTimeout`, the
// timer grows by the game frame time × a random factor in [0.5, 2] and the
// bar (Tavolin only) shows timer / timeout; once it has, the bar shows 1,
// "[LoadingSceneController] Loading progress completed" is logged and the
// scene loader loads the main menu. Quorrel goes to the menu at once. An
// edition outside 0 to 2 throws std::out_of_range.
#include "foundation/UserData.h"
#include "level/LoadingBarController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::LoadingScene {

class LoadingSceneController : public Engine::Component {
 public:
  void OnStart() override;

  Engine::ObjectRef<LoadingBarController> loadingBarController;  // Tavolin's bar
  Engine::ObjectRef<Core::UserData> userData;                    // the edition switch
  float _loadingSceneTimeout = 1.0f;  // seconds of the fake progress
  float _editorSceneTimeout = 0.5f;   // seconds; not read
  float _timer = 0;                   // grows from 0 each run of the scene

 private:
  Engine::Coroutine WaitRemoteDataInitialized();
  void IncreaseTimerRandomly();
  void SetBar(float value);
  void LoadScene();
};

}  // namespace Vessik::LoadingScene
