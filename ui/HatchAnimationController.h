#pragma once
// The shredder's hatch (Quorrel): every match of the pair matcher
// (OnToyMatched) sets the trigger "IsToyMatch" of the animator on its object.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Animator.h"

namespace Vessik::UI::Animations {

class HatchAnimationController : public Engine::Component {
 public:
  void OnWake() override;

  void OnToyMatched();  // the matcher's Matched

 private:
  int _isToyMatch = Engine::Widgets::Animator::Hash("IsToyMatch");
  Engine::ObjectRef<Engine::Widgets::Animator> _animator;  // its own
};

}  // namespace Vessik::UI::Animations
