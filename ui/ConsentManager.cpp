/*
 * Checks that the question is needed and can be shown, then hands the popup manager two actions
 * built on one answer handler. A failed check leaves the stored answer untouched, so a later call
 * can still ask.
 */
#include "ui/ConsentManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void ConsentManager::Init() {
  if (!userData) {
    Engine::Log::Warning("ConsentManager on {}: no user data; the consent question is not asked", Owner().Name());
    return;
  }
  if (userData->PolicyAgree() != -1) return;
  auto* popups = PopupManager::Instance();
  if (!popups) {
    Engine::Log::Warning("ConsentManager on {}: no popup manager is running; the consent question is not asked",
                         Owner().Name());
    return;
  }
  // Captures the references by value instead of this, so answering does not depend on this
  // component; the manager is looked up again when the answer arrives.
  auto answer = [data = userData, key = consentPopup](std::int32_t agreed) {
    if (data) data->SetPolicyAgree(agreed);
    if (auto* manager = PopupManager::Instance()) manager->Hide(key.Get());
  };
  popups->Show(consentPopup.Get(), [answer] { answer(1); }, [answer] { answer(0); }, PopupSortingOrder::Default);
}

}  // namespace Vessik::UI
