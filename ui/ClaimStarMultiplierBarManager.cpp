/*
 * Turns the position of a moving cursor into a claim multiplier. The popup's events drive it:
 * shown-end starts the sweep through StartToMove, and hide ends it through StopMove. In between a
 * looping tween moves the cursor, and OnLateFrame reads its position back and passes the
 * multiplier to claimMultipleStars while isCollectable is set. That lookup relies on the order
 * OnStart gives the list.
 */
#include "ui/ClaimStarMultiplierBarManager.h"

#include <algorithm>
#include <cmath>

#include "economy/AdsManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

void ClaimStarMultiplierBarManager::OnStart() {
  if (popupController) {
    shownEnd = popupController->PopupShownEnd.Subscribe(*this, [this] { OnPopupShownEnd(); });
    hiding = popupController->OnPopupHide.Subscribe(*this, [this] { StopMove(); });
  }
  CheckCursorDataList();
  // Ranges with equal multipliers keep their authored order, because the sort is stable.
  std::stable_sort(cursorDataList.begin(), cursorDataList.end(),
                   [](const CursorData& a, const CursorData& b) { return a.multiplier > b.multiplier; });
}

void ClaimStarMultiplierBarManager::CheckCursorDataList() {
  // remove_if only moves the kept entries to the front; the erase below cuts off the leftovers.
  auto below = std::remove_if(cursorDataList.begin(), cursorDataList.end(),
                              [](const CursorData& entry) { return entry.multiplier < 1; });
  if (below != cursorDataList.end()) {
    Engine::Log::Warning("Claim bar {}: a multiplier below 1 is dropped", Name());
    cursorDataList.erase(below, cursorDataList.end());
  }
  // The farthest the cursor gets from the centre. With ends at -350 and 350 it is 350, so some
  // range needs a maxDistance of at least 350. An empty list fails the test too, since any_of is
  // false on it.
  float reach = std::max(std::abs(minAnchorPos), std::abs(maxAnchorPos));
  bool covers = std::any_of(cursorDataList.begin(), cursorDataList.end(),
                            [reach](const CursorData& entry) { return entry.maxDistance >= reach; });
  if (!covers) {
    Engine::Log::Warning("Claim bar {}: the cursor list does not reach {}; uncovered distances keep the multiplier",
                         Name(), reach);
  }
}

void ClaimStarMultiplierBarManager::StartToMove() {
  isCollectable = true;
  if (claimMultipleStars) claimMultipleStars->SetClaimMultiplier(1);
  if (cursorRect) cursorRect->SetAnchoredPosition({0, 0});
  CursorMoveToRight();
  EnableButtons();
}

void ClaimStarMultiplierBarManager::CursorMoveToRight() {
  // A sequence that StopMove paused is resumed, so no second one is built to drive the same
  // cursor.
  if (_moveSequence.IsAlive()) {
    _moveSequence.Play();
    return;
  }
  if (!cursorRect) return;
  glm::vec2 at = cursorRect->AnchoredPosition();
  // The first sweep starts at the minimum end, replacing the centre position StartToMove has just
  // set; y is kept.
  cursorRect->SetAnchoredPosition({minAnchorPos, at.y});
  _moveSequence = Tw::Sequence::Create();
  _moveSequence.Append(Tw::AnchoredXTo(*cursorRect, maxAnchorPos, movementDuration).WithEase(Tw::Ease::InOutSine))
      .Append(Tw::AnchoredXTo(*cursorRect, minAnchorPos, movementDuration).WithEase(Tw::Ease::InOutSine));
  // One loop is out and back, 1 s at the default 0.5 s a leg, and ends where it began, so the
  // repeat has no jump.
  _moveSequence.SetTimeBase(Engine::TimeBase::Real).WithLoops(-1).OwnedBy(*this);
}

void ClaimStarMultiplierBarManager::OnLateFrame() {
  if (!isCollectable || cursorDataList.empty() || !cursorRect || !claimMultipleStars) return;
  float distance = std::abs(cursorRect->AnchoredPosition().x);
  // With multiplier 5 up to 50 and 2 up to 350, a distance of 40 fits both and takes 5, while 120
  // takes 2.
  auto chosen = std::find_if(cursorDataList.begin(), cursorDataList.end(),
                             [distance](const CursorData& entry) { return entry.maxDistance >= distance; });
  if (chosen != cursorDataList.end()) claimMultipleStars->SetClaimMultiplier(chosen->multiplier);
}

void ClaimStarMultiplierBarManager::StopMove() {
  _moveSequence.Pause();
  // OnLateFrame returns early from here on, which holds the last multiplier for the claim.
  isCollectable = false;
}

void ClaimStarMultiplierBarManager::EnableButtons() { SetButtons(true); }

void ClaimStarMultiplierBarManager::DisableButtons() { SetButtons(false); }

void ClaimStarMultiplierBarManager::SetButtons(bool interactable) {
  if (adsClaimButton) adsClaimButton->SetInteractable(interactable);
  if (claimButton) claimButton->SetInteractable(interactable);
}

void ClaimStarMultiplierBarManager::NoThanks() {
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd({});
}

}  // namespace Vessik::UI
