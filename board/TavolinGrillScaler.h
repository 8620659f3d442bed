#pragma once
// Stretches a backdrop quad over the main camera's view when it starts:
// scale (view width × offsetx, view height × offsety, 1). Without a main
// camera the view counts as 1 by 1.
#include "platform/engine/Component.h"

namespace Vessik::Tavolin {

class TavolinGrillScaler : public Engine::Component {
 public:
  void OnStart() override { SetScaler(); }
  void SetScaler();

  float offsetx = 1;  // authored multiplier of the view width
  float offsety = 1;  // authored multiplier of the view height
};

}  // namespace Vessik::Tavolin
