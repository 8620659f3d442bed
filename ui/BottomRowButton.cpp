/*
 * Switches a button between a large active look and a normal one by resizing its icon, shadow and
 * background together. Both directions first make sure of the parts through FindParts, then
 * replace the running sequence, so the latest call wins. With `iconUpEnable` the parts also change
 * position and the icon and shadow change sprites: activation slides them, deactivation puts them
 * back in one step.
 */
#include "ui/BottomRowButton.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;
using Engine::Widgets::RectTransform;

namespace {
constexpr float RiseSeconds = 0.1f;  // the icon's rise, apart from `duration`

// Null for an unset object and for one whose transform is not a RectTransform.
RectTransform* RectOf(const Engine::ObjectRef<Engine::SceneObject>& object) {
  return object ? dynamic_cast<RectTransform*>(&object->transform()) : nullptr;
}
}  // namespace

void BottomRowButton::OnWake() { FindParts(); }

void BottomRowButton::OnDestroyed() { _sequence.Kill(); }

// Looks the parts up again on each call until all three rectangles are found, so it also works
// before OnWake has run or when parts are assigned later. The images are optional and don't affect
// the result.
bool BottomRowButton::FindParts() {
  if (iconRect && buttonShadowRect && buttonBGRect) return true;
  iconRect = RectOf(icon);
  iconImage = icon ? icon->Get<Engine::Widgets::Image>() : nullptr;
  buttonShadowRect = RectOf(buttonShadow);
  buttonShadowImage = buttonShadow ? buttonShadow->Get<Engine::Widgets::Image>() : nullptr;
  buttonBGRect = RectOf(buttonBG);
  if (iconRect && buttonShadowRect && buttonBGRect) return true;
  Engine::Log::Warning("Bottom bar button {} lacks its icon, shadow or background: it keeps its looks", Name());
  return false;
}

void BottomRowButton::ActivateButton() {
  if (!FindParts()) return;
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  if (iconUpEnable) {
    // Joined tweens run side by side: with a `duration` of 0.3 the parts arrive after 0.1 seconds
    // while the resize goes on to 0.3.
    _sequence.Join(Tw::AnchoredPositionTo(*iconRect, iconAnchorTopPos, RiseSeconds))
        .Join(Tw::AnchoredPositionTo(*buttonShadowRect, iconAnchorTopPos, RiseSeconds))
        .Join(Tw::AnchoredPositionTo(*buttonBGRect, iconAnchorTopPos, RiseSeconds));
    if (iconImage) iconImage->sprite = iconSpriteRed;
    if (buttonShadowImage) buttonShadowImage->sprite = buttonShadowİconSpriteRed;
  }
  if (shouldEnableButtonTexts && titleText) titleText->SetEnabled(true);
  _sequence.Join(Tw::SizeTo(*iconRect, largeSize, duration).WithEase(ease))
      .Join(Tw::SizeTo(*buttonShadowRect, largeSize, duration))
      .Join(Tw::SizeTo(*buttonBGRect, largeSize, duration).WithEase(ease));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
  _sequence.Play();
}

void BottomRowButton::DeactivateButton() {
  if (!FindParts()) return;
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  // The sequence runs the call later, so it holds a reference it can test, not a bare `this`.
  Engine::ObjectRef<BottomRowButton> self(*this);
  _sequence.AppendCall([self] {
    if (!self) return;
    BottomRowButton& button = *self;
    if (button.shouldEnableButtonTexts && button.titleText) button.titleText->SetEnabled(false);
    // Leaves only this call; the resize joined below still runs.
    if (!button.iconUpEnable) return;
    for (RectTransform* rect : {button.iconRect.Get(), button.buttonShadowRect.Get(), button.buttonBGRect.Get()}) {
      if (rect) rect->SetAnchoredPosition(button.iconAnchorBotPos);
    }
    if (button.iconImage) button.iconImage->sprite = button.iconSpriteBlack;
    if (button.buttonShadowImage) button.buttonShadowImage->sprite = button.buttonShadowİconSpriteBlack;
  });
  _sequence.Join(Tw::SizeTo(*iconRect, normalSize, duration))
      .Join(Tw::SizeTo(*buttonShadowRect, normalSize, duration))
      .Join(Tw::SizeTo(*buttonBGRect, normalSize, duration));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
  _sequence.Play();
}

}  // namespace Vessik::UI
