/*
 * Sets the popup's height from the showcase's slot count whenever the popup reports that it is
 * fully shown.
 */
#include "ui/NewToysPopupScaleController.h"

#include <cmath>

#include "level/ShowcaseController.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void NewToysPopupScaleController::OnStart() {
  _rectTransform = Engine::Widgets::RectTransform::Of(*this);
  _popupController = Owner().FindInParents<PopupController>();
  if (_popupController) shownEnd = _popupController->PopupShownEnd.Subscribe(*this, [this] { SetScale(); });
}

void NewToysPopupScaleController::SetScale() {
  auto* showcase = Levels::ShowcaseController::Instance();
  // Without a showcase the count is 0 and the height falls back to the base.
  _toyCount = showcase ? static_cast<float>(showcase->GetSlots()) : 0;
  // An odd toy takes a row of its own: 3 toys give ceil(1.5) = 2 rows, so 550 + 2 x 300 = 1150.
  float rows = std::ceil(_toyCount / 2);
  _rectSizeY = _baseSizeY + rows * RowHeight;
  if (_rectTransform) _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, _rectSizeY});
}

}  // namespace Vessik::UI
