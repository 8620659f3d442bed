#pragma once
// The shredder's hatch (Quorrel): every match of the pair matcher
// (OnToyMatched) sets the trigger "IsToyMatch" of the animator on its object.
#include "board/Matcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Animator.h"

namespace Vessik::UI::Animations {

class HatchAnimationController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

  void OnToyMatched();  // the matcher's Matched

  Engine::ObjectRef<Toys::Matcher> matcher;  // the pair matcher it follows; none: it never moves

 private:
  int _isToyMatch = Engine::Widgets::Animator::Hash("IsToyMatch");
  Engine::ObjectRef<Engine::Widgets::Animator> _animator;  // its own
  Engine::Connection matches;
};

}  // namespace Vessik::UI::Animations
