#pragma once
// The shredder's newer hatch (Quorrel): every match of the pair matcher
// (OnToyMatched) sets the trigger "Open" of the animator on its object.
#include "board/Matcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Animator.h"

namespace Vessik::UI::Animations {

class NewHatchAnimationController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

  void OnToyMatched();  // the matcher's Matched

  Engine::ObjectRef<Toys::Matcher> matcher;  // the pair matcher it follows; none: it never moves

 private:
  int _openAnimationTrigger = Engine::Widgets::Animator::Hash("Open");
  Engine::ObjectRef<Engine::Widgets::Animator> _animator;  // its own
  Engine::Connection matches;
};

}  // namespace Vessik::UI::Animations
