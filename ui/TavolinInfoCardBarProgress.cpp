/*
 * Writes the image's fill once, at start, from the remainder of the level by 100; nothing here
 * follows a level that changes later.
 */
#include "ui/TavolinInfoCardBarProgress.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Vessik::UI {

void TavolinInfoCardBarProgress::OnStart() {
  if (auto* image = Owner().Get<Engine::Widgets::Image>()) image->SetFillAmount(GetInfoCardBarValue());
}

float TavolinInfoCardBarProgress::GetInfoCardBarValue() const {
  if (!levelProgress) return 0;
  return std::fmod(static_cast<float>(levelProgress->CurrentLevel()), 100.0f) / 100.0f;
}

}  // namespace Vessik::UI
