/*
 * Turns the pointer's state after each frame into a send to the rack or a drop back for the held
 * toy. The rack's move event, subscribed at start, sets the busy flag. A send tried under that
 * flag puts the toy back and lets go of it; mouse and touch are read in separate branches.
 */
#include "board/ToyHolder.h"

#include "board/MatchObjects.h"
#include "platform/input/PlayerInput.h"

namespace Vessik::Tavolin {

using Engine::PlayerInput;
using Engine::TouchStage;
using Enums::GameType;

void ToyHolder::OnWake() {
  Singleton::OnWake();
  if (!Owner().IsAlive()) return;  // a second holder goes
  GameType edition = userData ? userData->GameType() : GameType::Tavolin;
  if (edition != GameType::Tavolin && edition != GameType::Palomir) Engine::Destroy(*this);
}

void ToyHolder::OnStart() {
  if (auto* rack = MatchObjects::Instance()) {
    movingToSlot = rack->OnToyMovingToSlot.Subscribe(*this, [this](bool completed) { OnToyMovingToSlot(completed); });
  }
}

void ToyHolder::OnLateFrame() {
  ToyPicker* held = _toyPicker.Get();
  if (!held) return;
  if (!IsTouchDevice()) {
    bool held0 = PlayerInput::IsButtonHeld(0);
    // A button that is up sends only with the pointer over the toy; a release in this very frame
    // sends wherever the pointer is.
    if ((!held0 && held->isPointerOverTheToy) || PlayerInput::WasButtonReleased(0)) {
      SendToyToSlots();
    } else if (held0) {
      DropBack();
    }
    return;
  }
  switch (PlayerInput::TouchAt(0).phase) {
    case TouchStage::Down: break;
    case TouchStage::Up: SendToyToSlots(); break;
    case TouchStage::Moving:
    case TouchStage::Holding:
    case TouchStage::Cancelled: DropBack(); break;
  }
}

void ToyHolder::DropBack() {
  ToyPicker* held = _toyPicker.Get();
  held->RevertPosition();
  if (!held->isInSlot && outlineHint) outlineHint->Stop(held);
}

void ToyHolder::SendToyToSlots() {
  ToyPicker* held = _toyPicker.Get();
  // A sent toy stays selected here, so later frames get this far again; isInSlot stops a second
  // send.
  if (!held || held->isInSlot) return;
  if (_isAnyToyMoving) {
    // Another toy flies to the rack: this one lies down again until it is tapped again.
    held->PutBack();
    if (outlineHint) outlineHint->Stop(held);
    _toyPicker.Reset();
    return;
  }
  held->CancelHoldingEffects();
  if (outlineHint) outlineHint->Stop(nullptr);
  if (auto* rack = MatchObjects::Instance()) rack->SendToyToSlots(*held);
}

}  // namespace Vessik::Tavolin
