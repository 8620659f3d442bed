/*
 * Fits the rack area to the screen in one pass at start. Ground points under three screen corners
 * give the visible width and depth of the ground; the width sets the scales and the depth sets the
 * rack's new z. The distance the rack moved is then passed on to the ground, drag plane and back
 * collider.
 */
#include "board/TavolinScaler.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "board/GroundPoint.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace Vessik::Tavolin {

namespace {
constexpr float SixteenByNine = 16.0f / 9.0f;
constexpr float ReferenceWidth = 9;  // world units visible at the bottom edge on the reference screen
}  // namespace

float TavolinScaler::ScreenRatio() {
  // Integer division drops the fraction: 2400 by 1080 gives 2, while 1920 by 1080 gives 1 and so
  // yields to 16/9.
  int whole = Engine::Screen::Width() > 0 ? Engine::Screen::Height() / Engine::Screen::Width() : 0;
  return std::max(SixteenByNine, static_cast<float>(whole));
}

void TavolinScaler::OnStart() {
  float screenHeight = static_cast<float>(Engine::Screen::Height());
  // Halves to even, as the default rounding does.
  bottomUIPosY = std::nearbyint(Engine::Screen::Density() / 160) * 60 / (screenHeight / 1920);
  if (!tavolinAreaTransform) return;
  // Read before the rack moves, since the shift d below is measured from it.
  float z0 = tavolinAreaTransform->Position().z;
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  glm::vec3 bl = Toys::GroundPoint(*camera, {0, 0}).value_or(glm::vec3(0.0f));
  glm::vec3 br = Toys::GroundPoint(*camera, {1, 0}).value_or(glm::vec3(0.0f));
  float tz = Toys::GroundPoint(*camera, {1, 1}).value_or(glm::vec3(0.0f)).z;
  float w = glm::distance(bl, br) / ReferenceWidth;
  float ratio = ScreenRatio();
  // Toys follow only half of the width change: w = 0.8 gives 0.9, and a ratio of 2 then multiplies
  // that by 1.125.
  if (toyScaleData) toyScaleData->SetScreenScaleMultiplier((1 - 0.5f * (1 - w)) * ratio / SixteenByNine);
  tavolinAreaTransform->SetLocalScale(tavolinAreaTransform->LocalScale() * w);
  // Share of the screen height at the rack's centre. With no inset, 2400 pixels of height and a
  // bottomUIPosY of 144, it is 1.25 × (144 + 100) / 2400, about 0.127.
  float fraction = (Engine::Screen::SafeArea().y +
                    (screenHeight / referenceHeight) * (bottomUIHeight() + bottomUIPosY + tavolinAreaHeight / 2 + tavolinAreaPadding)) /
                   screenHeight;
  float z1 = bl.z + (tz - bl.z) * fraction;
  glm::vec3 at = tavolinAreaTransform->Position();
  tavolinAreaTransform->SetPosition({at.x, at.y, z1});
  float d = z0 - z1;
  auto moveBack = [d](Engine::Transform& t, bool grow) {
    t.SetPosition(t.Position() - glm::vec3(0, 0, d));
    // A move towards smaller z makes d positive and lengthens the object by as much; a move the
    // other way shortens it.
    if (grow) t.SetLocalScale(t.LocalScale() + glm::vec3(0, 0, d));
  };
  if (matchZoneGround) moveBack(*matchZoneGround, false);
  if (dragLayer) moveBack(*dragLayer, true);
  if (backMiddleCollider) moveBack(*backMiddleCollider, true);
}

}  // namespace Vessik::Tavolin
