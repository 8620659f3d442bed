/*
 * Places the page strip, follows the finger and tweens to whole pages. RefreshSideScroller
 * measures what the rest relies on: the rectangle, the page width and the page count. A drag moves
 * the strip directly; its end picks a target page and goes through OnScrollButtonClicked, the same
 * path the bottom bar uses. SetCurrentIndex then announces the page before the tween has brought
 * the strip there.
 */
#include "ui/PageScroller.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "foundation/Enums.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

namespace {
constexpr int LeaderboardPage = 2;
constexpr int LeaderboardUnlockLevel = 4;
}  // namespace

void PageScroller::OnWake() { RefreshSideScroller(); }

void PageScroller::OnDestroyed() {
  if (_rect) Tw::Kill(*_rect);
}

void PageScroller::RefreshSideScroller() {
  _rect = Engine::Widgets::RectTransform::Of(*this);
  _canvasScaler = Owner().FindInParents<Engine::Widgets::CanvasScaler>();
  if (!_rect || !_canvasScaler) {
    Engine::Log::Warning("Page strip {} needs a rectangle inside a scaled canvas: it stays as it is", Name());
    // A null rectangle marks the strip as unmeasured; the drag and scroll methods test it and
    // leave.
    _rect = nullptr;
    return;
  }
  const float screenWidth = static_cast<float>(Engine::Screen::Width());
  const float screenHeight = static_cast<float>(Engine::Screen::Height());
  const glm::vec2 reference = _canvasScaler->referenceResolution;
  // A 1080 x 1920 reference on a 540 x 960 screen gives 2 whatever the blend, so a page is 1080
  // units wide.
  _ratio = glm::mix(reference.x / screenWidth, reference.y / screenHeight, _canvasScaler->widthHeightBlend);
  _elementCount = _rect->ChildCount();
  _width = _ratio * screenWidth;
  _rect->SetSizeDelta({_width * static_cast<float>(_elementCount), _rect->SizeDelta().y});

  const int start = elementAtStart;
  _rect->SetAnchoredPosition({-(_width * static_cast<float>(start)), _rect->AnchoredPosition().y});
  if (bottomRowController) bottomRowController->OnPageScrolled(start);
  MainMenuBgControl(start);
  SetCurrentIndex(start);
  // SetCurrentIndex refreshes the button only for page 2, so other starting pages need this call.
  RefreshLeaderboardButton();
}

void PageScroller::SetCurrentIndex(int value) {
  _currentIndex = value;
  OnPageChanged.Invoke();
  if (value == LeaderboardPage) RefreshLeaderboardButton();
}

void PageScroller::RefreshLeaderboardButton(bool) {
  if (!levelProgress || !playerProfile) return;
  const bool locked = levelProgress->CurrentLevel() < LeaderboardUnlockLevel;
  if (LockIcon) LockIcon->SetActive(locked);
  if (HintIcon) HintIcon->SetActive(!locked && !playerProfile->IsSelectAvatar());
}

void PageScroller::MainMenuBgControl(int index) {
  if (!userData || userData->GameType() != Enums::GameType::Palomir) return;
  if (_backGroundImageMoveController) _backGroundImageMoveController->SetMove(index);
  if (_characterImageMoveController) _characterImageMoveController->SetMove(index);
  if (_backGroundImageBlurController) _backGroundImageBlurController->SetAlpha(index);
}

float PageScroller::AnchoredX() const { return _rect->AnchoredPosition().x; }

void PageScroller::OnDragStart(Engine::PointerEvent&) {
  // Stops a running snap, which would otherwise keep pulling against the finger.
  if (_rect) Tw::Kill(*_rect);
}

void PageScroller::OnDrag(Engine::PointerEvent& eventData) {
  if (!_rect) return;
  const float x = AnchoredX() + _ratio * eventData.delta.x;
  const float leftmost = -(_width * static_cast<float>(_elementCount - 1));
  if (x < leftmost || x > 0) return;
  _rect->SetAnchoredPosition({x, _rect->AnchoredPosition().y});
}

void PageScroller::OnDragEnd(Engine::PointerEvent&) {
  if (!_rect || _width <= 0) return;
  // With 1080-unit pages, x = -1296 gives 1.2; from page 1 that is 0.2 away, past a threshold of
  // 0.1, so page 2 is the target.
  const float under = -AnchoredX() / _width;
  const float current = static_cast<float>(_currentIndex);
  _dragEndIndex = std::abs(under - current);
  int target = _currentIndex;
  if (_dragEndIndex >= threshold) target = under > current ? _currentIndex + 1 : _currentIndex - 1;
  OnScrollButtonClicked(std::clamp(target, 0, std::max(0, _elementCount - 1)));
}

void PageScroller::OnScrollButtonClicked(int index) {
  Engine::Log::Info("Page changing from {} to {}", _currentIndex, index);
  if (!_rect || _width <= 0) return;
  if (_dragEndIndex >= threshold && index == _currentIndex) return;
  // After a short drag the page is unchanged: the bar and background are left alone, while the
  // strip still tweens back.
  if (index != _currentIndex) {
    if (bottomRowController) bottomRowController->ActivateButtonImage(index);
    MainMenuBgControl(index);
  }
  SetCurrentIndex(index);

  Tw::Kill(*_rect);
  const float targetX = -(_width * static_cast<float>(index));
  // Dividing by the page speed keeps the pace constant: 1080 units in 0.5 s is 2160 per second, so
  // 540 units take 0.25 s.
  const float seconds = std::abs(targetX - AnchoredX()) / (_width / smoothScrollDuration);
  Tw::AnchoredXTo(*_rect, targetX, seconds).SetTimeBase(Engine::TimeBase::Real);
}

}  // namespace Vessik::UI
