/*
 * Turns the input state of each frame into pointer events for scene objects. Process picks the
 * finger or mouse and hands it to Follow, which casts it through the pickers and then runs Press,
 * Release, EnterAndExit and Drag. These share one PointerEvent, `pointer`, whose fields carry the
 * press, the drag and the hovered objects from frame to frame. Handlers get that same object by
 * reference, so what a hook changes in it is seen by the steps that follow.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"
#include "platform/input/InputState.h"

namespace Vessik::Engine {

namespace {

constexpr float DoubleClickSeconds = 0.3f;  // real time

SceneObject* Parent(const SceneObject& object) {
  Transform* parent = object.transform().Parent();
  return parent ? &parent->Owner() : nullptr;
}

template <typename Handler>
bool HasHandler(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsEnabledAndActive() && dynamic_cast<Handler*>(component.get())) return true;
  }
  return false;
}

// The object itself or its first parent with an enabled Handler.
template <typename Handler>
SceneObject* FindHandler(SceneObject* object) {
  for (SceneObject* at = object; at; at = Parent(*at)) {
    if (at->IsAlive() && HasHandler<Handler>(*at)) return at;
  }
  return nullptr;
}

// Calls `hook` on every enabled Handler component of `object`.
template <typename Handler>
void Send(SceneObject* object, PointerEvent& data, void (Handler::*hook)(PointerEvent&)) {
  if (!object || !object->IsAlive()) return;
  // References are collected first because a hook may add, remove or destroy components, which
  // would break a loop over the live list. Each one is checked again just before its turn.
  std::vector<ObjectRef<Component>> components;
  for (const auto& component : object->Components()) components.emplace_back(component.get());
  for (const auto& component : components) {
    if (!component || !component->IsEnabledAndActive()) continue;
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (!handler) continue;
    Guarded([&] { return "the pointer handler " + TypeName(typeid(*handler)) + " on " + object->Name(); },
            [&] { (handler->*hook)(data); });
  }
}

// Sends to the first object up from `object` that has a handler; returns it.
template <typename Handler>
SceneObject* SendUp(SceneObject* object, PointerEvent& data, void (Handler::*hook)(PointerEvent&)) {
  // The search ends at the nearest object with a handler, so parents above it hear nothing. With
  // no handler found, the target is null and Send returns at once.
  SceneObject* target = FindHandler<Handler>(object);
  Send(target, data, hook);
  return target;
}

// Returns the nearest object that is on both parent chains, counting `a` and `b` themselves: if
// `a` is a parent of `b`, the answer is `a`. It is null when either is null or they share no
// parent.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = Parent(*x)) {
    for (SceneObject* y = b; y; y = Parent(*y)) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

// Interface hits come before the others, however near those are. Among interface hits,
// sortingOrder 2 with depth 0 beats sortingOrder 1 with depth 9; depth only settles equal sorting
// orders. Other hits go nearest first.
bool BeforeInOrder(const PointerHit& a, const PointerHit& b) {
  if (a.isUI != b.isUI) return a.isUI;
  if (a.isUI) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  }
  return a.distance < b.distance;
}

}  // namespace

PointerRouter& PointerRouter::Current() { return Game::Current().Module<PointerRouter>(); }

PointerRouter::PointerRouter(Game& game) : game(game), input(game.Module<InputState>()) {
  // Made after the input system, so its input phase runs after the input is taken.
  inputPhase = game.Phases().input.Subscribe(*this, [this] { Process(); });
}

void PointerRouter::HitsAt(const PointerEvent& eventData, std::vector<PointerHit>& results) const {
  results.clear();
  auto* pickers = game.FindModule<PointerPickers>();
  if (!pickers) return;
  std::vector<PointerPicker*> all = pickers->All();
  // Pickers are asked last to first. The sort below is stable, so of two hits that compare equal,
  // the one from the later picker stays in front.
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->Pick(eventData, results);
  std::erase_if(results, [](const PointerHit& hit) { return !hit.object; });
  std::stable_sort(results.begin(), results.end(), BeforeInOrder);
}

void PointerRouter::Process() {
  if (input.FromFingers()) {
    // front() needs a touch in the list, so this relies on FromFingers() being true only when
    // there is one.
    const Touch& touch = input.Touches().front();
    bool began = touch.phase == TouchStage::Down;
    bool ended = touch.phase == TouchStage::Up || touch.phase == TouchStage::Cancelled;
    Follow(true, touch.finger, touch.position, began ? glm::vec2(0.0f) : touch.movement, began, ended);
  } else if (input.HasMouse()) {
    Follow(false, -1, input.MousePosition(), input.MouseMovement(), input.WasButtonPressed(0), input.WasButtonReleased(0));
  } else {
    // With `active` false, the next Follow treats whatever pointer comes as a new one and starts
    // it from empty data.
    active = false;
    overUI = false;
  }
}

void PointerRouter::Follow(bool touch, int pointerId, glm::vec2 position, glm::vec2 delta, bool pressed, bool released) {
  if (!active || touch != followingTouch || pointer.pointerId != pointerId) {
    // The exits must go out before the reset, since `pointer` still holds the list of hovered
    // objects.
    EnterAndExit(nullptr);
    pointer = PointerEvent();
  }
  active = true;
  followingTouch = touch;
  pointer.pointerId = pointerId;
  pointer.button = 0;
  pointer.position = position;
  pointer.delta = delta;

  std::vector<PointerHit> hits;
  HitsAt(pointer, hits);
  pointer.currentHit = hits.empty() ? PointerHit() : hits.front();
  overUI = !hits.empty() && hits.front().isUI;
  SceneObject* over = pointer.currentHit.object.Get();

  // A quick click can press and release within one frame. The press goes first, so that Release
  // finds the pressed object it set.
  if (pressed) Press(over, touch);
  if (released) {
    Release(over);
    if (touch) {
      EnterAndExit(nullptr);
      active = false;
      return;
    }
    // What the press kept from hearing the pointer may hear it now.
    if (over != pointer.entered.Get()) {
      // Going through null empties the hovered list, so `over` and all its parents hear an enter,
      // even those that a direct move would pass over as common parents.
      EnterAndExit(nullptr);
      EnterAndExit(over);
    }
  }
  EnterAndExit(over);
  Drag();
}

void PointerRouter::Press(SceneObject* over, bool touch) {
  PointerEvent& data = pointer;
  data.mayClick = true;
  // A zero delta also makes Drag return early in this frame, so a drag starts on a later one at
  // the soonest.
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  // Set before the down hooks run, because a handler may turn it off in its OnPointerDown.
  data.needsDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  data.pressHit = data.currentHit;
  if (touch && data.entered.Get() != over) EnterAndExit(over);

  SceneObject* pressed = SendUp(over, data, &PointerDownHandler::OnPointerDown);
  // An object that handles clicks but not presses still becomes the pressed object, so that
  // Release can click it.
  if (!pressed) pressed = FindHandler<ClickHandler>(over);
  float now = Time::RealTime();
  // The gap is measured from the previous press, not the first: presses on one object at 1.0, 1.2
  // and 1.4 seconds count 1, 2 and 3, and one at 1.8 starts again at 1.
  bool again = pressed && pressed == lastPress.Get() && now - lastPressTime < DoubleClickSeconds;
  pressCount = again ? pressCount + 1 : 1;
  lastPressTime = now;
  data.clickCount = pressCount;
  data.clickTime = now;
  data.pressed = pressed;
  lastPress = pressed;
  data.rawPressed = over;
  // This may be a parent of the pressed object, such as a list that scrolls around a button.
  data.dragged = FindHandler<DragHandler>(over);
  // The object that may be dragged hears the press too, so it can stop gliding.
  if (data.dragged.Get() != pressed) Send(data.dragged.Get(), data, &PointerDownHandler::OnPointerDown);
}

void PointerRouter::Release(SceneObject* over) {
  PointerEvent& data = pointer;
  SceneObject* pressed = data.pressed.Get();
  Send(pressed, data, &PointerUpHandler::OnPointerUp);
  // The click handler is looked up from the object now under the pointer, so a release over a
  // child of the pressed object still clicks if no nearer object handles clicks.
  if (pressed && pressed == FindHandler<ClickHandler>(over) && data.mayClick) {
    Send(pressed, data, &ClickHandler::OnClick);
  }
  data.mayClick = false;
  data.pressed = nullptr;
  data.rawPressed = nullptr;
  // Sent while `dragging` is still true and `dragged` still set, so the handler can read both.
  if (data.dragging) Send(data.dragged.Get(), data, &DragEndHandler::OnDragEnd);
  data.dragging = false;
  data.dragged = nullptr;
}

void PointerRouter::Drag() {
  PointerEvent& data = pointer;
  SceneObject* dragged = data.dragged.Get();
  if (!dragged || data.delta == glm::vec2(0.0f)) return;
  if (!data.dragging) {
    // The distance is taken from the press position, so slow movement adds up over frames. With a
    // threshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is exactly 10
    // away, but not at (106, 107).
    bool farEnough = glm::length(data.position - data.pressPosition) >= dragThresholdPixels;
    if (data.needsDragThreshold && !farEnough) return;
    Send(dragged, data, &DragStartHandler::OnDragStart);
    data.dragging = true;
  }
  if (SceneObject* pressed = data.pressed.Get(); pressed && pressed != dragged) {
    Send(pressed, data, &PointerUpHandler::OnPointerUp);
    data.mayClick = false;
    data.pressed = nullptr;
    data.rawPressed = nullptr;
  }
  // Read again from the reference, not from the local pointer, because the hooks above may have
  // destroyed the object.
  Send(data.dragged.Get(), data, &DragHandler::OnDrag);
}

void PointerRouter::EnterAndExit(SceneObject* target) {
  PointerEvent& data = pointer;
  SceneObject* entered = data.entered.Get();
  if (!target || !entered) {
    // The list is moved out first, so hooks see an empty `hovered` and cannot disturb the loop.
    auto left = std::move(data.hovered);
    data.hovered.clear();
    for (auto& object : left) Send(object.Get(), data, &PointerExitHandler::OnPointerExit);
    if (!target) {
      data.entered = nullptr;
      return;
    }
    entered = nullptr;
  }
  if (entered == target) return;
  // Moving from C in A/B/C to D in A/D sends exits to C and B and an enter to D, while A hears
  // nothing. With nothing entered before, the root is null and the whole chain above the target
  // hears an enter.
  SceneObject* root = CommonRoot(entered, target);
  for (SceneObject* at = entered; at && at != root; at = Parent(*at)) {
    Send(at, data, &PointerExitHandler::OnPointerExit);
    std::erase(data.hovered, ObjectRef<SceneObject>(at));
  }
  data.entered = target;
  for (SceneObject* at = target; at && at != root; at = Parent(*at)) {
    Send(at, data, &PointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(at);
  }
}

}  // namespace Vessik::Engine
