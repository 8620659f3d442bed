#pragma once
// The unlocked-toys popup grows with the toys it shows: once it is fully
// shown, its rectangle is 550 high plus 300 for every row of two toys of the
// showcase; its width stays.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class NewToysPopupScaleController : public Engine::Component {
 public:
  static constexpr float RowHeight = 300;  // canvas units per row of two toys

  // Takes its own rectangle and the popup it is in, and hears the popup's PopupShownEnd.
  void OnStart() override;

  void SetScale();

  float _baseSizeY = 550;  // canvas units without a toy

 private:
  Engine::ObjectRef<PopupController> _popupController;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rectTransform;
  float _rectSizeY = 0;
  float _toyCount = 0;
  Engine::Connection shownEnd;
};

}  // namespace Vessik::UI
