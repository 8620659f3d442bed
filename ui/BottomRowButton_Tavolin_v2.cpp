/*
 * Turns the button's two states into tween sequences on the icon's rectangle. ActivateButton and
 * DeactivateButton both make sure of that rectangle first, then kill the sequence still running
 * and build a new one in `_sequence`, so a quick change of page doesn't leave two size changes at
 * work on one icon. Destroying the button kills the sequence too.
 */
#include "ui/BottomRowButton_Tavolin_v2.h"

#include "platform/engine/Color.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

namespace {
constexpr float RiseSeconds = 0.1f;  // the icon's rise, apart from `duration`
constexpr float ShownAlpha = 1;
constexpr float DimmedAlpha = 0.3f;

// Replaces the whole colour, so a tint on the image gives way to white at this alpha.
void SetIconAlpha(Engine::SceneObject& icon, float alpha) {
  if (auto* image = icon.Get<Engine::Widgets::Image>()) image->color = Engine::Color{1, 1, 1, alpha};
}
}  // namespace

void BottomRowButton_Tavolin_v2::OnWake() { FindIcon(); }

void BottomRowButton_Tavolin_v2::OnDestroyed() { _sequence.Kill(); }

bool BottomRowButton_Tavolin_v2::FindIcon() {
  // Looked up once and kept; while it is missing, each call tries again and warns again.
  if (iconRect) return true;
  iconRect = icon ? dynamic_cast<Engine::Widgets::RectTransform*>(&icon->transform()) : nullptr;
  if (!iconRect) Engine::Log::Warning("Bottom bar button {} has no icon: it keeps its looks", Name());
  return static_cast<bool>(iconRect);
}

void BottomRowButton_Tavolin_v2::ActivateButton() {
  if (!FindIcon()) return;
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  if (iconUpEnable) {
    _sequence.Join(Tw::AnchoredPositionTo(*iconRect, iconAnchorTopPos, RiseSeconds));
    SetIconAlpha(*icon, ShownAlpha);
  }
  if (shouldEnableButtonTexts && titleText) titleText->SetEnabled(true);
  _sequence.Join(Tw::SizeTo(*iconRect, largeSize, duration).WithEase(ease));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
  _sequence.Play();
}

void BottomRowButton_Tavolin_v2::DeactivateButton() {
  if (!FindIcon()) return;
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  Engine::ObjectRef<BottomRowButton_Tavolin_v2> self(*this);
  // The sequence runs this later, so it holds a reference it can test instead of `this`, which may
  // be gone by then. The drop is a jump, unlike the tweened rise.
  _sequence.AppendCall([self] {
    if (!self) return;
    auto& button = *self;
    if (button.shouldEnableButtonTexts && button.titleText) button.titleText->SetEnabled(false);
    if (!button.iconUpEnable || !button.iconRect) return;
    button.iconRect->SetAnchoredPosition(button.iconAnchorBotPos);
    SetIconAlpha(button.iconRect->Owner(), DimmedAlpha);
  });
  _sequence.Join(Tw::SizeTo(*iconRect, normalSize, duration));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
  _sequence.Play();
}

}  // namespace Vessik::UI
