/*
 * Swaps the lives area between two sets of objects and drives the swap from a repeating tick. A
 * period change restarts the tick through TriggerCountDown, and the tick itself decides when the
 * standard look returns.
 */
#include "ui/UnlimitedLivesAreaController.h"

#include <cstdint>

#include "foundation/Converter.h"

namespace Vessik::UI {

namespace {
constexpr std::int32_t SecondsPerHour = 3600;
constexpr std::int32_t MinimizedSeconds = 10;

void Show(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const Engine::ObjectRef<Engine::Widgets::Text>& text, bool shown) {
  if (text) text->Owner().SetActive(shown);
}
}  // namespace

void UnlimitedLivesAreaController::OnEnabled() {
  if (unlimitedLives) periodChanged = unlimitedLives->OnUnlimitedLivesChanged.Subscribe(*this, [this] { TriggerCountDown(); });
}

void UnlimitedLivesAreaController::OnDisabled() { periodChanged.Disconnect(); }

void UnlimitedLivesAreaController::OnStart() {
  Show(unlimitedLifeObject, unlimitedLives && unlimitedLives->HaveUnlimitedLives());
  TriggerCountDown();
}

void UnlimitedLivesAreaController::TriggerCountDown() {
  // Drops the earlier tick first, so repeated period changes leave one countdown running instead
  // of several.
  CancelCall(countdown);
  // Goes on without asking whether a period is running; if none is, the first tick puts the
  // standard look back.
  ActivateUnlimitedLivesObjects();
  countdown = Every(0, 1, [this] { CountDown(); }, Engine::TimeBase::Real);
}

void UnlimitedLivesAreaController::CountDown() {
  if (unlimitedLives && unlimitedLives->HaveUnlimitedLives()) {
    std::int32_t remaining = unlimitedLives->CalculateRemainingTimes();
    if (unlimitedTimeCounter) {
      // The hour form starts at exactly 3600 seconds; 3599 still uses the short form.
      unlimitedTimeCounter->text = Core::Converter::SecondToFormattedDate(remaining, remaining >= SecondsPerHour);
    }
    return;
  }
  DeactivateUnlimitedLivesObjects();
  CancelCall(countdown);
}

void UnlimitedLivesAreaController::ActivateUnlimitedLivesObjects() {
  Show(unlimitedLifeObject, true);
  Show(unlimitedTimeCounter, true);
  Show(standardCounter, false);
  Show(addLifeButton, false);
}

void UnlimitedLivesAreaController::DeactivateUnlimitedLivesObjects() {
  Show(unlimitedLifeObject, false);
  Show(unlimitedTimeCounter, false);
  Show(standardCounter, true);
  Show(addLifeButton, true);
}

void UnlimitedLivesAreaController::MinimizeUnlimitedLivesTime() {
  if (!unlimitedLives) return;
  // Duration less remaining is the time already used, so adding 10 leaves 10 to run: with 1800 set
  // and 600 left, the new duration is 1210.
  unlimitedLives->SetUnlimitedTimeDuration(unlimitedLives->UnlimitedTimeDuration() -
                                           unlimitedLives->CalculateRemainingTimes() + MinimizedSeconds);
}

}  // namespace Vessik::UI
