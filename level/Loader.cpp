/*
 * Runs two independent coroutines from the start: one cycles the loading label, the other loads
 * the game scene, begun either at once or when the policy panel is answered. OnStart, SetPolicy
 * and LoadSceneIfNotInitialize all lead to StartLoad, where isLoaded lets a single load through.
 * The instance is kept in the running game's singleton table, not in a static of its own.
 */
#include "level/Loader.h"

#include <string>
#include <typeindex>

#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/LinkHelper.h"

namespace Vessik::Levels {

namespace {
constexpr int TargetFrameRate = 60;
constexpr float LoadDelaySeconds = 0.1f;   // game time
constexpr float DotStepSeconds = 0.42f;    // game time
constexpr float HeldLoadProgress = 0.9f;

Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(Loader))];
}
}  // namespace

void Loader::OnWake() {
  auto& screen = Engine::Screen::State();
  screen.keepAwake = true;
  screen.frameRate = TargetFrameRate;
  Slot() = Engine::ObjectRef<Engine::Component>(this);
}

void Loader::OnDestroyed() {
  // Clears the slot only while it still holds this loader: another one that woke meanwhile has
  // overwritten it and must stay registered.
  if (Engine::Game::HasCurrent() && Slot().Get() == this) Slot().Reset();
}

Loader* Loader::Instance() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<Loader*>(Slot().Get());
}

void Loader::OnStart() {
  if (policyText) Helpers::LinkHelper::CheckLinks(*policyText);
  // Only the key's presence counts, not the number stored under it.
  if (!Engine::PreferenceStore::Current().HasKey(PolicyKey)) {
    if (policyArea) policyArea->SetActive(true);
  } else {
    StartLoad();
  }
  StartTask(LoadingTextRoutine());
}

void Loader::SetPolicy(int i) {
  Engine::PreferenceStore::Current().SetInt(PolicyKey, i);
  if (policyArea) policyArea->SetActive(false);
  StartLoad();
}

void Loader::LoadSceneIfNotInitialize() {
  if (!policyArea || !policyArea->IsActiveSelf()) StartLoad();
}

void Loader::StartLoad() {
  if (!isLoaded) StartTask(LoadRoutine(GameBuildIndex));
}

Engine::Coroutine Loader::LoadRoutine(int buildIndex) {
  isLoaded = true;
  co_await Engine::GameSeconds{LoadDelaySeconds};
  auto operation = Engine::Game::Current().Scenes().LoadAsync(buildIndex, false);
  if (!operation) co_return;
  operation->activationAllowed = false;
  // Activating unloads this scene, and this task with it.
  while (!operation->done) {
    // Scales the held range to 0..1: progress 0.45 gives 0.5 and keeps waiting, 0.9 gives 1 and
    // lets the scene activate.
    if (operation->progress / HeldLoadProgress >= 1) operation->activationAllowed = true;
    co_await Engine::NextFrame{};
  }
}

Engine::Coroutine Loader::LoadingTextRoutine() {
  // The remainder keeps the count within 0 to 3: after three dots, (3 + 1) % 4 is 0.
  for (int dots = 0;; dots = (dots + 1) % 4) {
    if (loadingText) loadingText->text = "Loading" + std::string(dots, '.');
    co_await Engine::GameSeconds{DotStepSeconds};
  }
}

}  // namespace Vessik::Levels
