#pragma once
// The badge on the home button: the gold videos still allowed, shown only
// while there are some. Enabled, it shows the counter's last count and
// hears the next ones; once hidden it hears no more until something shows
// it again.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/RewardedAdCounter.h"

namespace Vessik::UI {

class HomeButton : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  Engine::ObjectRef<RewardedAdCounter> shopTarget;
  Engine::ObjectRef<Engine::Widgets::Text> text;

 private:
  void ShowCount(std::int32_t count);

  Engine::Connection countChanged;
};

}  // namespace Vessik::UI
