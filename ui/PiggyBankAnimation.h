#pragma once
// The piggy bank of the win sequence: which animation plays (full or not) and
// the fill that climbs to the bank's amount. Each call builds a sequence of
// its own, so the fill animates on every win.
#include "economy/Chest.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class PiggyBankAnimation : public Engine::Component {
 public:
  static constexpr float PauseSeconds = 1;  // real time before the fill moves
  static constexpr float FillSeconds = 2;   // real time

  void OnWake() override;
  void OnDestroyed() override;
  static PiggyBankAnimation* Instance();

  // "PigBankFullAnim" when the bank is full, else "PigBankAnim".
  void SetAnimation();
  // The label ("Full", or "{amount}/{target}") and the fill's climb.
  void SetPiggyBankValueOnAnimation();

  Engine::ObjectRef<Economy::Chest> piggyBankChest;
  Engine::ObjectRef<Engine::Widgets::Animator> piggyAnimator;
  Engine::ObjectRef<Engine::Widgets::Image> slicedImage;  // the fill
  Engine::ObjectRef<Engine::Widgets::Text> piggBankValueText;

 private:
  bool IsFull() const { return piggyBankChest->Amount() >= piggyBankChest->Target(); }

  Engine::Tweens::Sequence sequence;
};

}  // namespace Vessik::UI
