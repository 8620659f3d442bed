#pragma once
// The canvas sorting orders popups are opened at; higher lies on top.
namespace Vessik::UI {

struct PopupSortingOrder {
  static constexpr int Hidden = -1;       // every hidden popup
  static constexpr int BelowDefault = 98;  // the in-level booster popup after a won level, under the popup opened with it
  static constexpr int Default = 99;      // every other Show, and every SimpleShow
  static constexpr int Top = 100;         // the touch blocker, and the shop opened over the buy-power-up popup
};

}  // namespace Vessik::UI
