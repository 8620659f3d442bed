#pragma once
// The stars as a number after an inline star ("<sprite=0>12"), or the bare
// number without the prefix; kept in step while enabled.
#include <cstdint>

#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class CollectedStarTextController : public Engine::Component {
 public:
  static constexpr const char* starTextPrefix = "<sprite=0>";

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void OnCollectedStarChanged(std::int32_t amount);

  Engine::ObjectRef<Economy::Resource> starResource;
  bool hasPrefix = true;

 private:
  Engine::ObjectRef<Engine::Widgets::Text> _text;
  Engine::Connection valueChanged;
};

}  // namespace Vessik::UI
