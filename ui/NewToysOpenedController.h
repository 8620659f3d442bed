#pragma once
// The next-toy bar of the claim popup: how far the player has come from the
// last unlock level to the next. Each BarControl animates from the fill it
// has to the new value, on real time, in a sequence of its own.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class NewToysOpenedController : public Engine::Component {
 public:
  static constexpr float PauseSeconds = 1;  // real time before the fill moves
  static constexpr float FillSeconds = 1;   // real time

  // `percent` is a fraction 0..1, shown as whole percent (0.7 reads "70%");
  // a full bar starts again from empty.
  void BarControl(float percent);
  // The bar while true, its finished look while false.
  void BarActive(bool barActive);

  Engine::ObjectRef<Engine::Widgets::Image> fill;
  Engine::ObjectRef<Engine::SceneObject> bar;
  Engine::ObjectRef<Engine::SceneObject> barFinish;
  Engine::ObjectRef<Engine::Widgets::Text> percentText;

 private:
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::UI
