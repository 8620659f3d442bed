#pragma once
// The head-up display's combo bar: "X" and the count (never below "X1"),
// popping to 1.2 times its size and back on each change (game time), and
// the fill of the combo window left.
#include <cstdint>

#include "economy/ComboManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ComboBarController : public Engine::Component {
 public:
  static constexpr float PopScale = 1.2f;
  static constexpr float PopSeconds = 0.2f;  // each way

  void OnStart() override;
  void OnDestroyed() override;

  Engine::ObjectRef<Engine::Widgets::Text> comboText;
  Engine::ObjectRef<Engine::Widgets::Image> comboImage;  // fill of the combo window

 private:
  void OnComboManagerCountChanged(std::int32_t count);
  void OnComboManagerTimeChanged(float fraction);

  Engine::ObjectRef<Economy::ComboManager> _comboManager;
  Engine::Connection countChanged;
  Engine::Connection timeChanged;
};

}  // namespace Vessik::UI
