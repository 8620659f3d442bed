#pragma once
// The screen of the running game: size in pixels, density and safe area.
// The window sets them; tests set them by hand. The defaults are a phone.
#include "platform/engine/Geometry.h"

namespace Vessik::Engine {

enum class Orientation { Undetermined, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class ScreenState {
 public:
  int width = 1080;
  int height = 1920;
  float density = 420;  // dots per inch
  Rect safeArea{0, 0, 1080, 1920};
  int frameRate = -1;   // frames per second asked for; -1: the platform's default
  bool keepAwake = false;
  Orientation orientation = Orientation::Portrait;  // from the device's sensors

  void SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    safeArea = {0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
  }
};

// Static reads of the running game's screen.
struct Screen {
  static int Width();
  static int Height();
  static float Density();
  static Rect SafeArea();
  static ScreenState& State();
};

}  // namespace Vessik::Engine
