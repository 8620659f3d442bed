/*
 * Shows a chest's amount as a piggy bank animation, a label and a climbing fill. OnWake registers
 * the component in the current Game's singleton table, where Instance finds it. SetAnimation and
 * SetPiggyBankValueOnAnimation share only the chest and do nothing without one.
 */
#include "ui/PiggyBankAnimation.h"

#include <typeindex>

#include <fmt/format.h>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

namespace {
Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(PiggyBankAnimation))];
}
}  // namespace

void PiggyBankAnimation::OnWake() { Slot() = Engine::ObjectRef<Engine::Component>(this); }

void PiggyBankAnimation::OnDestroyed() {
  // A later instance may have taken the slot in its own OnWake, so only the registered one clears
  // it.
  if (Engine::Game::HasCurrent() && Slot().Get() == this) Slot().Reset();
}

PiggyBankAnimation* PiggyBankAnimation::Instance() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<PiggyBankAnimation*>(Slot().Get());
}

void PiggyBankAnimation::SetAnimation() {
  if (!piggyBankChest) return;
  Engine::Log::Info("play {}", IsFull() ? "True" : "False");
  if (piggyAnimator) piggyAnimator->Play(IsFull() ? "PigBankFullAnim" : "PigBankAnim");
}

void PiggyBankAnimation::SetPiggyBankValueOnAnimation() {
  if (!piggyBankChest) return;
  std::int32_t amount = piggyBankChest->Amount();
  std::int32_t target = piggyBankChest->Target();
  if (amount == target) {
    if (slicedImage) slicedImage->SetFillAmount(1);
    if (piggBankValueText) piggBankValueText->text = "Full";
  } else if (piggBankValueText) {
    piggBankValueText->text = fmt::format("{0}/{1}", amount, target);
  }
  if (!slicedImage) return;
  // An amount of 30 with a target of 120 fills to 0.25. A target of zero or less gives 1 instead
  // of a division by zero.
  float to = target > 0 ? static_cast<float>(amount) / static_cast<float>(target) : 1.0f;
  // Stops the previous climb, which would otherwise drive the same image alongside the new one.
  sequence.Kill();
  sequence = Tw::Sequence::Create();
  sequence.AppendInterval(PauseSeconds).Append(Tw::FillTo(*slicedImage, to, FillSeconds));
  sequence.SetTimeBase(Engine::TimeBase::Real).OwnedBy(*this);
}

}  // namespace Vessik::UI
