#pragma once
// The interface toolkit's map. Interface objects are made with a
// RectTransform (SceneObject::Create(name, std::make_unique<RectTransform>(),
// parent)); a root Canvas (with a CanvasScaler) covers the screen and its
// world space is screen pixels. Graphics (Image, Text) are drawn and hit in
// hierarchy order; the CanvasPicker, owned by the Canvases registry,
// hands their hits to the pointer event system. Widgets (Button, ScrollRect,
// InputField) hear pointer events through the handler interfaces;
// CanvasGroup, RectMask and the layout groups shape what is drawn and hit.
// Animator and SkeletonAnimation are headless stand-ins. Nothing here draws:
// the window's renderer (platform/render) draws what these components say.
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasPicker.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Font.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/AnimationEventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/VerticalLayoutGroup.h"
