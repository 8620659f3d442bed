/*
 * Fills in the question on waking and looks up the review manager that RateUs later hands over to.
 */
#include "ui/RateUsPopupController.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/AppInfoService.h"

namespace Vessik::UI {

void RateUsPopupController::OnWake() {
  if (contentText) {
    contentText->text =
        "Do you like\n<color=#FFAA23>" + Engine::Services::AppInfoService::Current().DisplayName() + "</color> ?";
  }
  _inAppReviewManager = Owner().Get<InAppReview::InAppReviewManager>();
}

void RateUsPopupController::RateUs() {
  // Stored before the manager is checked, so the flag is set even when no review starts.
  if (rateUs) rateUs->SetIsAlreadyRateUs(true);
  if (!_inAppReviewManager) {
    Engine::Log::Warning("RateUsPopupController on {}: no review manager on its object; no review starts", Owner().Name());
    return;
  }
  _inAppReviewManager->TriggerInAppReview();
}

}  // namespace Vessik::UI
