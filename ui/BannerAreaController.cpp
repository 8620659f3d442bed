/*
 * Works out the banner's height in pixels from the screen density, then lifts the rectangle's
 * bottom edge by that height in canvas units.
 */
#include "ui/BannerAreaController.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

namespace {
constexpr float BaseDensity = 160;  // dots per inch of one density unit
constexpr float BannerUnits = 60;
constexpr float ReferenceHeight = 1920;
}  // namespace

void BannerAreaController::OnStart() {
  auto* rect = Engine::Widgets::RectTransform::Of(*this);
  if (!rect) return;
  float height = GetBannerHeight();
  // Pixels become units of a 1920-high canvas: on a screen 2400 high the ratio is 1.25, so 180
  // pixels become 144.
  rect->SetOffsetMin({0, height / (static_cast<float>(Engine::Screen::Height()) / ReferenceHeight)});
}

float BannerAreaController::GetBannerHeight() const {
  float dpi = Engine::Screen::Density();
  Engine::Log::Info("<color=cyan>Screen dpi:{0}</color>", dpi);
  // At 420 dpi, 2.625 rounds to 3, giving 180.
  return std::round(dpi / BaseDensity) * BannerUnits;
}

}  // namespace Vessik::UI
