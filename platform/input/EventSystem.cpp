/*
 * Turns one pointer's state per frame into handler calls on game objects. Process picks the finger
 * or the mouse, and Follow casts it once and hands the topmost object to Press, Release,
 * EnterAndExit and Drag in that order. The pointer member carries a press across frames: Press
 * records who took it and who may be dragged, and Release and Drag read and clear those fields.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"
#include "platform/input/InputSystem.h"

namespace Vessik::Engine {

namespace {

constexpr float DoubleClickSeconds = 0.3f;  // real time

GameObject* Parent(const GameObject& object) {
  Transform* parent = object.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

// Disabled handlers do not count, so an object that has no other is passed over for its parent.
template <typename Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
  }
  return false;
}

// The object itself or its first parent with an enabled Handler.
template <typename Handler>
GameObject* FindHandler(GameObject* object) {
  for (GameObject* at = object; at; at = Parent(*at)) {
    if (at->IsAlive() && HasHandler<Handler>(*at)) return at;
  }
  return nullptr;
}

// Calls `hook` on every enabled Handler component of `object`.
template <typename Handler>
void Send(GameObject* object, PointerEventData& data, void (Handler::*hook)(PointerEventData&)) {
  if (!object || !object->IsAlive()) return;
  // Handlers may add, remove or destroy components, so the loop runs over references taken
  // beforehand, and each is checked again just before its call.
  std::vector<ObjectRef<Component>> components;
  for (const auto& component : object->Components()) components.emplace_back(component.get());
  for (const auto& component : components) {
    if (!component || !component->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (!handler) continue;
    try {
      (handler->*hook)(data);
    } catch (const std::exception& e) {
      Log::Error("Exception in the pointer handler {} on {}: {}", TypeName(typeid(*component)), object->name(), e.what());
    } catch (...) {
      Log::Error("Unknown exception in the pointer handler {}", TypeName(typeid(*component)));
    }
  }
}

// Sends to the first object up from `object` that has a handler; returns it.
template <typename Handler>
GameObject* SendUp(GameObject* object, PointerEventData& data, void (Handler::*hook)(PointerEventData&)) {
  GameObject* target = FindHandler<Handler>(object);
  Send(target, data, hook);
  return target;
}

// Either object may itself be the answer: for a child and its parent this returns the parent. It
// is null when the two share no ancestor or one is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = Parent(*x)) {
    for (GameObject* y = b; y; y = Parent(*y)) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

// Among interface hits the higher sortingOrder wins, then the higher depth, so order 2 with depth
// 1 beats order 1 with depth 9. Other hits go nearest first.
bool BeforeInOrder(const RaycastResult& a, const RaycastResult& b) {
  if (a.isUI != b.isUI) return a.isUI;
  if (a.isUI) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  }
  return a.distance < b.distance;
}

}  // namespace

EventSystem& EventSystem::Current() { return Game::Current().Module<EventSystem>(); }

EventSystem::EventSystem(Game& game) : game(game), input(game.Module<InputSystem>()) {
  // Made after the input system, so its input phase runs after the input is taken.
  inputPhase = game.Phase(FramePhase::Input).Subscribe([this] { Process(); });
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  auto* raycasters = game.FindModule<PointerRaycasters>();
  if (!raycasters) return;
  std::vector<PointerRaycaster*> all = raycasters->All();
  // Runs from the end of the list, and the stable sort below keeps that order, so on a tie the
  // raycaster later in the list wins.
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->Raycast(eventData, results);
  std::erase_if(results, [](const RaycastResult& hit) { return !hit.gameObject; });
  std::stable_sort(results.begin(), results.end(), BeforeInOrder);
}

void EventSystem::Process() {
  if (input.fingersDown()) {
    const Touch& touch = input.touches().front();
    bool began = touch.phase == TouchPhase::Began;
    bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    Follow(true, touch.fingerId, touch.position, began ? glm::vec2(0.0f) : touch.deltaPosition, began, ended);
  } else if (input.mousePresent()) {
    Follow(false, -1, input.mousePosition(), input.mouseDelta(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0));
  } else {
    active = false;
    overUI = false;
  }
}

void EventSystem::Follow(bool touch, int pointerId, glm::vec2 position, glm::vec2 delta, bool pressed, bool released) {
  if (!active || touch != followingTouch || pointer.pointerId != pointerId) {
    // The exits go out first because the list of hovered objects lives in the data being reset.
    EnterAndExit(nullptr);
    pointer = PointerEventData();
  }
  active = true;
  followingTouch = touch;
  pointer.pointerId = pointerId;
  pointer.button = 0;
  pointer.position = position;
  pointer.delta = delta;

  std::vector<RaycastResult> hits;
  RaycastAll(pointer, hits);
  pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
  overUI = !hits.empty() && hits.front().isUI;
  GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();

  if (pressed) Press(over, touch);
  if (released) {
    Release(over);
    if (touch) {
      EnterAndExit(nullptr);
      active = false;
      return;
    }
    // What the press kept from hearing the pointer may hear it now.
    if (over != pointer.pointerEnter.Get()) {
      EnterAndExit(nullptr);
      EnterAndExit(over);
    }
  }
  EnterAndExit(over);
  Drag();
}

void EventSystem::Press(GameObject* over, bool touch) {
  PointerEventData& data = pointer;
  data.eligibleForClick = true;
  // Zero movement keeps Drag from starting in the press frame.
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  data.useDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  if (touch && data.pointerEnter.Get() != over) EnterAndExit(over);

  GameObject* pressed = SendUp(over, data, &IPointerDownHandler::OnPointerDown);
  // An object that handles only clicks still takes the press; otherwise it could never match in
  // Release.
  if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);
  float now = Time::unscaledTime();
  // The gap is measured from the previous press: presses on one object at 1.0, 1.2 and 1.4 seconds
  // count 1, 2 and 3, and another at 1.8 starts again at 1.
  bool again = pressed && pressed == lastPress.Get() && now - lastPressTime < DoubleClickSeconds;
  pressCount = again ? pressCount + 1 : 1;
  lastPressTime = now;
  data.clickCount = pressCount;
  data.clickTime = now;
  data.pointerPress = pressed;
  lastPress = pressed;
  data.rawPointerPress = over;
  data.pointerDrag = FindHandler<IDragHandler>(over);
  Send(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(GameObject* over) {
  PointerEventData& data = pointer;
  GameObject* pressed = data.pointerPress.Get();
  Send(pressed, data, &IPointerUpHandler::OnPointerUp);
  // The click handler is searched up from the object now under the pointer, so a release over a
  // child without its own click handler still clicks. If a child took the press with its down
  // handler and only its parent handles clicks, the two differ and no click is sent.
  if (pressed && pressed == FindHandler<IPointerClickHandler>(over) && data.eligibleForClick) {
    Send(pressed, data, &IPointerClickHandler::OnPointerClick);
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // The flag is cleared only afterwards, so the up, click and end handlers can still read it.
  if (data.dragging) Send(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag = nullptr;
}

void EventSystem::Drag() {
  PointerEventData& data = pointer;
  GameObject* dragged = data.pointerDrag.Get();
  if (!dragged || data.delta == glm::vec2(0.0f)) return;
  if (!data.dragging) {
    // With the default of 10, a press at (100, 100) starts to drag at (106, 108), exactly 10 away,
    // but not at (106, 106), about 8.5 away.
    bool farEnough = glm::length(data.position - data.pressPosition) >= pixelDragThreshold;
    if (data.useDragThreshold && !farEnough) return;
    Send(dragged, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  // A drag on the pressed object itself keeps the press, so releasing over it can still click.
  if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != dragged) {
    Send(pressed, data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Send(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::EnterAndExit(GameObject* target) {
  PointerEventData& data = pointer;
  GameObject* entered = data.pointerEnter.Get();
  // Without an old object, perhaps because it was destroyed, there is no chain to compare, so
  // everything still hovered exits and the target's whole chain enters anew.
  if (!target || !entered) {
    auto left = std::move(data.hovered);
    data.hovered.clear();
    for (auto& object : left) Send(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
    entered = nullptr;
  }
  if (entered == target) return;
  // Moving between two buttons on one panel sends exit to the first and enter to the second; the
  // panel, their common root, hears neither.
  GameObject* root = CommonRoot(entered, target);
  for (GameObject* at = entered; at && at != root; at = Parent(*at)) {
    Send(at, data, &IPointerExitHandler::OnPointerExit);
    std::erase(data.hovered, ObjectRef<GameObject>(at));
  }
  // Set between the loops, so exit handlers still see the old object and enter handlers the new
  // one.
  data.pointerEnter = target;
  for (GameObject* at = target; at && at != root; at = Parent(*at)) {
    Send(at, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(at);
  }
}

}  // namespace Vessik::Engine
