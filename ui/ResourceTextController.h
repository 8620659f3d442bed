#pragma once
// A resource's amount as a plain integer, kept in step while enabled.
#include <cstdint>

#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ResourceTextController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void OnResourceChanged(std::int32_t amount);

  Engine::ObjectRef<Economy::Resource> resource;

 private:
  Engine::ObjectRef<Engine::Widgets::Text> _text;
  Engine::Connection valueChanged;
};

}  // namespace Vessik::UI
