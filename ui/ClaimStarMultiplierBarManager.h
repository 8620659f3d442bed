#pragma once
// The claim popup's sweeping multiplier bar. It sweeps (IsCollectable) from
// the moment its popup has finished opening until the popup starts hiding or
// the video is asked for; the multiplier shown when it stopped is the one
// used. While it sweeps, after each frame's updates, the first range (highest
// multiplier first) that covers the cursor's distance from the centre sets
// the multiplier; a distance no range covers leaves it as it was.
//
// The list is checked when the bar starts: a range with a multiplier below 1
// is dropped (a video never takes stars), and an empty list or one that stops
// short of the bar's end is logged. Every sweep starts at multiplier 1.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/CursorData.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class ClaimStarMultiplierBarManager : public Engine::Component {
 public:
  void OnStart() override;
  void OnLateFrame() override;

  void StartToMove();
  void StopMove();
  void EnableButtons();
  void DisableButtons();
  // Bound to the "no thanks" button in the scene.
  void NoThanks();
  bool IsCollectable() const { return isCollectable; }

  Engine::ObjectRef<Engine::Widgets::RectTransform> cursorRect;
  float movementDuration = 0.5f;  // real seconds for one way
  float minAnchorPos = -350;      // canvas units
  float maxAnchorPos = 350;       // canvas units
  Engine::ObjectRef<ButtonWithJumpAnimation> adsClaimButton;
  Engine::ObjectRef<ButtonWithJumpAnimation> claimButton;
  Engine::ObjectRef<PopupController> popupController;
  Engine::ObjectRef<ClaimMultipleStars> claimMultipleStars;
  std::vector<CursorData> cursorDataList;  // authored (ClaimStarBarData); sorted highest multiplier first at start

 private:
  void CheckCursorDataList();
  void OnPopupShownEnd() { StartToMove(); }
  void CursorMoveToRight();
  void SetButtons(bool interactable);

  bool isCollectable = false;
  Engine::Tweens::Sequence _moveSequence;
  Engine::Connection shownEnd;
  Engine::Connection hiding;
};

}  // namespace Vessik::UI
