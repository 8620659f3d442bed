#pragma once
// The out-of-boxes popup's label of the time left until the video is
// favoured again, written every 0.5 s of real time while the popup's canvas
// is on; each opening of the popup starts it again, and so does the label
// coming back into view (the layout may show it only with one offer).
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class OutOfBoxesRewardedAdCountDownTimer : public Engine::Component {
 public:
  static constexpr float RefreshSeconds = 0.5f;  // real time

  void OnStart() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  Engine::ObjectRef<OutOfBoxesRewardedAdLog> adLog;
  Engine::ObjectRef<PopupController> popupController;

 private:
  void Restart();
  Engine::Coroutine Refresh();

  Engine::ObjectRef<Engine::Widgets::Canvas> _popupCanvas;
  Engine::ObjectRef<Engine::Widgets::Text> _text;
  Engine::Connection shown;
  std::optional<Engine::TaskId> task;
};

}  // namespace Vessik::UI
