#pragma once
// Sizes an element's width to the screen's width as the reference height
// sees it, held to `maxScreenWidth` and scaled so that a 1080-wide screen
// gives `minChildSize`. The height is left as it is.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class UIElementResizer : public Engine::Component {
 public:
  void OnWake() override;

  void ResizeUIElement();

  float minChildSize = 1000;
  float referenceScreenHeight = 1920;
  float maxScreenWidth = 1080;

 private:
  float _ratio = 1;
  float _width = 0;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rect;
};

}  // namespace Vessik::UI
