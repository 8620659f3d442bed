/*
 * Prepares a screenshot folder and builds file names in it from the product's name, a size and the
 * current time. OnStart must run before a name is asked for, as it sets the folder.
 */
#include "foundation/TakeSS.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/services/AppInfoService.h"

namespace Vessik::Core {

void TakeSS::OnStart() {
  folder = Engine::Game::Current().Options().dataFolder / ".." / "ScreenShots";
  std::error_code ignored;  // without the folder only the names are wrong
  std::filesystem::create_directories(folder, ignored);
  resWidth = Engine::Screen::Width();
  resHeight = Engine::Screen::Height();
  camera = Engine::Camera::Main();
}

// The size comes from the arguments, not from resWidth and resHeight. Zero padding (month 3 gives
// "03") keeps names of equal size in time order when sorted as text.
std::filesystem::path TakeSS::ScreenShotName(int width, int height) const {
  auto now = Engine::Clock::Now();
  std::string moment = fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                                    now.Minute(), now.Second());
  std::string product = Engine::Services::AppInfoService::Current().DisplayName();
  return folder / fmt::format("{0}_{1}x{2}_{3}.png", product, width, height, moment);
}

}  // namespace Vessik::Core
