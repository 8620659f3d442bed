#pragma once
// The held toy of the rack board and the release of the pointer. After
// every frame, while it holds a toy, it reads the input and sends the toy to
// the rack (a release over the toy) or drops it back (a drag away, a held
// still finger, the mouse still down). A release while a toy flies into
// the rack sends nothing: the released toy drops back and is let go. It
// removes itself in editions without a rack.
#include "board/OutlineHint.h"
#include "board/ToyPicker.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Tavolin {

class ToyHolder : public Core::Singleton<ToyHolder> {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnLateFrame() override;

  void SendToyToSlots();
  // Handler of the rack's OnToyMovingToSlot: a move started (false) or ended (true).
  void OnToyMovingToSlot(bool completed) { _isAnyToyMoving = !completed; }
  void SetSelectedObject(ToyPicker* picker) { _toyPicker = picker; }
  ToyPicker* SelectedObject() const { return _toyPicker.Get(); }
  bool IsAnyToyMoving() const { return _isAnyToyMoving; }
  static bool IsTouchDevice() { return ToyPicker::IsTouchDevice(); }

  Engine::ObjectRef<Core::UserData> userData;    // authored: the edition
  Engine::ObjectRef<OutlineHint> outlineHint;    // authored

 private:
  void DropBack();

  bool _isAnyToyMoving = false;
  Engine::ObjectRef<ToyPicker> _toyPicker;  // the held toy, or none
  Engine::Connection movingToSlot;
};

}  // namespace Vessik::Tavolin
