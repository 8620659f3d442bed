/*
 * Shows a progress fraction on a bar and a label, passing over a widget that is not set.
 */
#include "level/LoadingBarController.h"

#include <algorithm>
#include <string>

namespace Vessik::LoadingScene {

void LoadingBarController::SetLoadingBarValue(float value) {
  value = std::min(value, 1.0f);
  if (loadingBar) loadingBar->SetFillAmount(value);
  // The cast drops the fraction: 0.557 reads 55%.
  if (loadingText) loadingText->text = "Loading..." + std::to_string(static_cast<int>(value * 100)) + "%";
}

}  // namespace Vessik::LoadingScene
