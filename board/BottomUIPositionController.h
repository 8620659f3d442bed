#pragma once
// Raises the bottom interface element above the rack area when it starts:
// by tavolinAreaHeight + tavolinAreaPadding / (ScreenRatio / (16/9)) canvas
// units, logging "calculated height = " and the rise.
#include "platform/engine/Component.h"

namespace Vessik::Tavolin {

class BottomUIPositionController : public Engine::Component {
 public:
  void OnStart() override;

  float tavolinAreaHeight = 140;   // canvas units
  float tavolinAreaPadding = 100;  // canvas units
};

}  // namespace Vessik::Tavolin
