#pragma once
// Raises the bottom edge of its rectangle above the banner ad: a banner is
// 60 density-independent units tall, counted in whole multiples of 160 dpi.
#include "platform/engine/Component.h"

namespace Vessik::UI {

class BannerAreaController : public Engine::Component {
 public:
  void OnStart() override;

  float GetBannerHeight() const;  // in screen pixels
};

}  // namespace Vessik::UI
