#pragma once
// What the pointer event system hands to the objects under the pointer, the
// handler interfaces a component implements to hear them, and the ray casters
// that find those objects. Interface ray casters (canvases) are asked first;
// the 3D world (a physics ray caster on a camera) takes the pointer only where
// no interface element does. A handler is looked up on the hit object and
// then up through its parents. The event system itself is PointerRouter.h.
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine {

struct PointerHit {
  ObjectRef<SceneObject> object;
  bool isUI = false;
  int sortingOrder = 0;      // interface: the canvas's order; higher is on top
  int depth = 0;             // interface: drawing order within the canvas; higher is on top
  float distance = 0;        // 3D: along the camera ray
  glm::vec3 worldPosition{0.0f};
  glm::vec3 worldNormal{0.0f};
  glm::vec2 screenPosition{0.0f};
};

class PointerEvent {
 public:
  int pointerId = 0;
  int button = 0;  // mouse button 0 to 6; touches are button 0
  glm::vec2 position{0.0f};       // screen pixels, from the lower-left corner
  glm::vec2 delta{0.0f};          // since the previous frame
  glm::vec2 pressPosition{0.0f};
  PointerHit currentHit;
  PointerHit pressHit;
  ObjectRef<SceneObject> entered;  // the object whose enter handler heard the pointer
  ObjectRef<SceneObject> pressed;  // the object whose down handler took the press
  ObjectRef<SceneObject> rawPressed;
  ObjectRef<SceneObject> dragged;   // the object that takes drag events
  std::vector<ObjectRef<SceneObject>> hovered;  // entered and its parents that heard enter
  bool dragging = false;
  bool mayClick = false;
  bool needsDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last click
  bool used = false;

  void MarkUsed() { used = true; }
};

struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& eventData) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& eventData) = 0;
};
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& eventData) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& eventData) = 0;
};
struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnClick(PointerEvent& eventData) = 0;
};
struct DragStartHandler {
  virtual ~DragStartHandler() = default;
  virtual void OnDragStart(PointerEvent& eventData) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& eventData) = 0;
};
struct DragEndHandler {
  virtual ~DragEndHandler() = default;
  virtual void OnDragEnd(PointerEvent& eventData) = 0;
};

// A source of pointer hits. Ray casters add themselves to the game's
// PointerPickers while enabled.
class PointerPicker {
 public:
  virtual ~PointerPicker() = default;
  // Appends every hit under `eventData.position`, best first.
  virtual void Pick(const PointerEvent& eventData, std::vector<PointerHit>& hits) = 0;
  virtual bool IsUI() const = 0;
};

class Game;

// The game's ray casters (a module: Game::Module<PointerPickers>()); making
// it starts the pointer event system. Hits are ordered interface first (higher
// sortingOrder, then higher depth), then 3D by distance; on a tie the ray
// caster added later wins, so a canvas enabled later lies on top.
class PointerPickers {
 public:
  PointerPickers() = default;
  explicit PointerPickers(Game& game);

  void Add(PointerPicker& picker) {
    if (std::find(all.begin(), all.end(), &picker) == all.end()) all.push_back(&picker);
  }
  void Remove(PointerPicker& picker) { std::erase(all, &picker); }
  const std::vector<PointerPicker*>& All() const { return all; }

 private:
  std::vector<PointerPicker*> all;  // each removes itself when disabled or destroyed
};

}  // namespace Vessik::Engine
