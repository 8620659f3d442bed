#pragma once
// The loading scene's bar: a nine-sliced fill image and its label.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::LoadingScene {

class LoadingBarController : public Engine::Component {
 public:
  // Capped at 1: the fill shows `value`, the label "Loading..." and the whole
  // percent (0.42 reads "Loading...42%").
  void SetLoadingBarValue(float value);

  Engine::ObjectRef<Engine::Widgets::Image> loadingBar;   // the fill
  Engine::ObjectRef<Engine::Widgets::Text> loadingText;   // the label
};

}  // namespace Vessik::LoadingScene
