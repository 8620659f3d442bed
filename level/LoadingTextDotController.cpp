#include "level/LoadingTextDotController.h"

namespace Vessik::LoadingScene {

void LoadingTextDotController::OnStart() { StartTask(DotController()); }

Engine::Coroutine LoadingTextDotController::DotController() {
  for (;;) {
    for (auto& dot : _objes) {
      if (dot) dot->SetActive(true);
      co_await Engine::GameSeconds{duration};
    }
    for (auto& dot : _objes) {
      if (dot) dot->SetActive(false);
    }
    // With no dots the loop would never wait.
    if (_objes.empty()) co_return;
  }
}

}  // namespace Vessik::LoadingScene
