#pragma once
// Names screenshots: "<product>_<width>x<height>_<yyyy-MM-dd_HH-mm-ss>.png"
// in the folder "ScreenShots" beside the data folder (made when missing).
// No picture is taken.
#include <filesystem>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Core {

class TakeSS : public Engine::Component {
 public:
  void OnStart() override;

  std::filesystem::path ScreenShotName(int width, int height) const;

  std::filesystem::path folder;
  int resWidth = 0;   // screen pixels when it started
  int resHeight = 0;
  Engine::ObjectRef<Engine::Camera> camera;  // the main camera when it started
};

}  // namespace Vessik::Core
