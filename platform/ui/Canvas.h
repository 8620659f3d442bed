#pragma once
// A surface of interface elements. A root canvas (one with no canvas above
// it) covers the screen: it sits at the screen's centre, scaled by its scale
// factor, and its rectangle is the screen in canvas units; its world space is
// screen pixels from the lower-left corner. Root canvases are drawn and hit
// by sorting order, higher on top; among equal orders the one enabled or
// given its order later lies on top. A canvas below a root is a switch: its
// elements are drawn and hit only while it is enabled. Enabled = visible.
#include "platform/engine/Component.h"

namespace Vessik::Engine::Widgets {

class RectTransform;

class Canvas : public Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  int SortingOrder() const { return order; }
  // Also raises the canvas above others of the same order.
  void SetSortingOrder(int value);
  // Screen pixels per canvas unit: the scaler's when an enabled one sits
  // beside it, else `fixedScaleFactor`.
  float ScaleFactor() const;
  bool IsRoot() const;
  RectTransform* Rectangle() const;
  // Places a root canvas over the screen as it is now.
  void FitToScreen();

  float fixedScaleFactor = 1;  // used without a scaler
  long raisedAt = 0;           // set by the canvas registry; later is higher among equal orders

 private:
  int order = 0;
};

}  // namespace Vessik::Engine::Widgets
