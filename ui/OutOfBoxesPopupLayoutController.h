#pragma once
// Each time the out-of-boxes popup has opened: the video offer is emphasised
// (with a notification mark) while the log favours it, else the gold offer.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class OutOfBoxesPopupLayoutController : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void ChangeLayout();

  Engine::ObjectRef<OutOfBoxesRewardedAdLog> rewardedAdLog;
  Engine::ObjectRef<Engine::SceneObject> continueWithAdFocusedButton;
  Engine::ObjectRef<Engine::SceneObject> continueWithGoldUnfocusedButton;
  Engine::ObjectRef<Engine::SceneObject> continueWithAdUnfocusedButton;
  Engine::ObjectRef<Engine::SceneObject> continueWithGoldFocusedButton;
  Engine::ObjectRef<Engine::SceneObject> continueWithAdFocusedButtonNotificationIcon;

 private:
  Engine::Connection shown;  // its popup's PopupShownEnd
};

}  // namespace Vessik::UI
