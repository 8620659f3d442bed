#pragma once
// The screen of the running game: size in pixels, density and safe area.
// The window sets them; tests set them by hand. The defaults are a phone.
#include "platform/engine/Geometry.h"

namespace Vessik::Engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class ScreenState {
 public:
  int width = 1080;
  int height = 1920;
  float dpi = 420;
  Rect safeArea{0, 0, 1080, 1920};
  int targetFrameRate = -1;
  bool neverSleep = false;
  DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;  // from the device's sensors

  void SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    safeArea = {0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
  }
};

// Static reads of the running game's screen.
struct Screen {
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static ScreenState& State();
};

}  // namespace Vessik::Engine
