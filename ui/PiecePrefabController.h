#pragma once
// On the visual of one piece of the prize wheel: what the piece shows.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class PiecePrefabController : public Engine::Component {
 public:
  Engine::ObjectRef<Engine::Widgets::Image> icon;
  Engine::ObjectRef<Engine::Widgets::Text> label;
  Engine::ObjectRef<Engine::Widgets::Text> amount;
};

}  // namespace Vessik::UI
