#pragma once
// The main menu's strip of pages (on the strip's content rectangle, whose
// children are the pages: 0 the shop, 1 home, 2 the leaderboard). It is
// dragged by the finger or switched by the bottom bar, and snaps to whole
// pages on real time, half a second per page width. Geometry is taken once
// when it wakes: one page is the screen's width in canvas units.
// - A drag moves the strip by the finger's movement; a movement that would
//   take it past either end is dropped whole.
// - Releasing past `threshold` of a page moves one page that way (never
//   more); a shorter drag returns to the page it was on.
// - CurrentIndex raises OnPageChanged; page 2 also refreshes the
//   leaderboard button (locked below level 4, a hint until an avatar is chosen).
// - In the Palomir edition the background slides and blurs with the page.
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "social/PlayerProfile.h"
#include "ui/BackGroundImageBlurController.h"
#include "ui/BackGroundImageMoveController.h"
#include "ui/BottomRowController.h"

namespace Vessik::UI {

class PageScroller : public Engine::Component,
                     public Engine::DragStartHandler,
                     public Engine::DragHandler,
                     public Engine::DragEndHandler {
 public:
  void OnWake() override;
  void OnDestroyed() override;
  void OnDragStart(Engine::PointerEvent& eventData) override;
  void OnDrag(Engine::PointerEvent& eventData) override;
  void OnDragEnd(Engine::PointerEvent& eventData) override;

  // Bound to the bottom bar's buttons.
  void OnScrollButtonClicked(int index);
  void RefreshSideScroller();
  void RefreshLeaderboardButton(bool ignored = false);
  void MainMenuBgControl(int index);
  int CurrentIndex() const { return _currentIndex; }
  void SetCurrentIndex(int value);

  Engine::Event<> OnPageChanged;

  Engine::ObjectRef<BottomRowController> bottomRowController;
  Engine::ObjectRef<BackGroundImageBlurController> _backGroundImageBlurController;  // Palomir only
  Engine::ObjectRef<BackGroundImageMoveController> _backGroundImageMoveController;  // Palomir only
  Engine::ObjectRef<BackGroundImageMoveController> _characterImageMoveController;   // Palomir only
  int elementAtStart = 1;            // page index
  float threshold = 0.1f;            // fraction of a page
  float smoothScrollDuration = 0.5f;  // real seconds per page width
  Engine::ObjectRef<Core::UserData> userData;            // the edition
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;
  Engine::ObjectRef<Engine::SceneObject> LockIcon;  // on the leaderboard button
  Engine::ObjectRef<Engine::SceneObject> HintIcon;  // on the leaderboard button

 private:
  float AnchoredX() const;

  Engine::ObjectRef<Engine::Widgets::CanvasScaler> _canvasScaler;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rect;
  float _ratio = 1;     // canvas units per screen pixel
  float _width = 0;     // one page, canvas units
  int _elementCount = 0;
  int _currentIndex = 0;
  float _dragEndIndex = 0;  // pages between the last drag's end and the current page
};

}  // namespace Vessik::UI
