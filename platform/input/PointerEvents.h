#pragma once
// What the pointer event system hands to the objects under the pointer, the
// handler interfaces a component implements to hear them, and the ray casters
// that find those objects. Interface ray casters (canvases) are asked first;
// the 3D world (a physics ray caster on a camera) takes the pointer only where
// no interface element does. A handler is looked up on the hit object and
// then up through its parents. The event system itself is EventSystem.h.
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine {

struct RaycastResult {
  ObjectRef<GameObject> gameObject;
  bool isUI = false;
  int sortingOrder = 0;      // interface: the canvas's order; higher is on top
  int depth = 0;             // interface: drawing order within the canvas; higher is on top
  float distance = 0;        // 3D: along the camera ray
  glm::vec3 worldPosition{0.0f};
  glm::vec3 worldNormal{0.0f};
  glm::vec2 screenPosition{0.0f};
};

class PointerEventData {
 public:
  int pointerId = 0;
  int button = 0;  // mouse button 0 to 6; touches are button 0
  glm::vec2 position{0.0f};       // screen pixels, from the lower-left corner
  glm::vec2 delta{0.0f};          // since the previous frame
  glm::vec2 pressPosition{0.0f};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  ObjectRef<GameObject> pointerEnter;  // the object whose enter handler heard the pointer
  ObjectRef<GameObject> pointerPress;  // the object whose down handler took the press
  ObjectRef<GameObject> rawPointerPress;
  ObjectRef<GameObject> pointerDrag;   // the object that takes drag events
  std::vector<ObjectRef<GameObject>> hovered;  // pointerEnter and its parents that heard enter
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last click
  bool used = false;

  void Use() { used = true; }
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// A source of pointer hits. Ray casters add themselves to the game's
// PointerRaycasters while enabled.
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  // Appends every hit under `eventData.position`, best first.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) = 0;
  virtual bool IsUI() const = 0;
};

class Game;

// The game's ray casters (a module: Game::Module<PointerRaycasters>()); making
// it starts the pointer event system. Hits are ordered interface first (higher
// sortingOrder, then higher depth), then 3D by distance; on a tie the ray
// caster added later wins, so a canvas enabled later lies on top.
class PointerRaycasters {
 public:
  PointerRaycasters() = default;
  explicit PointerRaycasters(Game& game);

  void Add(PointerRaycaster& raycaster) {
    if (std::find(all.begin(), all.end(), &raycaster) == all.end()) all.push_back(&raycaster);
  }
  void Remove(PointerRaycaster& raycaster) { std::erase(all, &raycaster); }
  const std::vector<PointerRaycaster*>& All() const { return all; }

 private:
  std::vector<PointerRaycaster*> all;  // each removes itself when disabled or destroyed
};

}  // namespace Vessik::Engine
