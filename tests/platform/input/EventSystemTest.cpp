/*
 * Drives simulated mouse and touch input through whole frames and compares the pointer calls that
 * components receive, in exact order. Target places a box with a recorder in front of the
 * fixture's camera, ScreenPoint finds where a world point appears on screen, and Gesture feeds a
 * press, its moves and its release to the input device, stepping a frame after each change. The
 * recorders write to one shared log, so the order of calls across different objects can be checked
 * too. FakeCanvasRaycaster adds interface hits that compete with the camera's physics hits.
 */
#include "platform/input/EventSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

namespace E = Engine;
using E::GameObject;
using E::PointerEventData;
using Log = std::vector<std::string>;

// Writes the pointer calls it hears, with its object's name, to a shared log.
class PressRecorder : public E::Component,
                      public E::IPointerDownHandler,
                      public E::IPointerUpHandler,
                      public E::IPointerEnterHandler,
                      public E::IPointerExitHandler,
                      public E::IPointerClickHandler {
 public:
  // Not owned; it must point to a live log before the first event, since Note writes through it.
  Log* log = nullptr;

  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 protected:
  void Note(const char* what) { log->push_back(name() + ":" + what); }
};

// The same, and the drag calls too.
class DragRecorder : public PressRecorder,
                     public E::IInitializePotentialDragHandler,
                     public E::IBeginDragHandler,
                     public E::IDragHandler,
                     public E::IEndDragHandler {
 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Only presses and clicks, as a button has.
class ButtonRecorder : public E::Component, public E::IPointerDownHandler, public E::IPointerUpHandler, public E::IPointerClickHandler {
 public:
  Log* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
};

// Stands in for the interface toolkit: hits its object inside a screen rectangle.
class FakeCanvasRaycaster : public E::Component, public E::PointerRaycaster {
 public:
  // Registration follows the enabled state, so the canvas of a deactivated object stops taking
  // hits.
  void OnEnable() override { E::Game::Current().Module<E::PointerRaycasters>().Add(*this); }
  void OnDisable() override { E::Game::Current().Module<E::PointerRaycasters>().Remove(*this); }
  void Raycast(const PointerEventData& data, std::vector<E::RaycastResult>& hits) override {
    if (!area.Contains(data.position)) return;
    E::RaycastResult hit;
    hit.gameObject = gameObject();
    hit.isUI = true;
    hit.sortingOrder = sortingOrder;
    hits.push_back(hit);
  }
  bool IsUI() const override { return true; }

  E::Rect area;
  int sortingOrder = 0;
};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<E::Camera>();
    raycaster = &cameraObject.AddComponent<E::PhysicsRaycaster>();
  }

  // The box reaches one unit each way from its centre, so targets at y 0 and y 3 cover -1 to 1 and
  // 2 to 4 and do not overlap. The position is set in world space after parenting, so a child
  // given the origin sits there wherever its parent is.
  template <typename Recorder = PressRecorder>
  GameObject& Target(const std::string& name, glm::vec3 position, E::Transform* parent = nullptr) {
    auto& object = GameObject::Create(name, parent);
    object.transform().SetPosition(position);
    object.AddComponent<E::Physics::BoxCollider>().size = {2, 2, 2};
    object.AddComponent<Recorder>().log = &log;
    return object;
  }

  glm::vec2 ScreenPoint(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
  E::InputSystem& device() { return E::Input::State(); }
  void Frame() { harness.StepFrames(1); }

  // Press at `from`, move through `path` one frame each, release at the last point.
  void Gesture(bool touch, glm::vec2 from, const std::vector<glm::vec2>& path) {
    // A mouse hovers before it presses, so it gets an extra frame with the button up. With two
    // path points a touch gesture takes four frames and a mouse gesture five.
    if (!touch) {
      device().SetMouse(from, false);
      Frame();
    }
    touch ? device().SetTouch(1, from) : device().SetMouse(from, true);
    Frame();
    for (glm::vec2 point : path) {
      touch ? device().SetTouch(1, point) : device().SetMousePosition(point);
      Frame();
    }
    touch ? device().ReleaseTouch(1) : device().SetMouseButton(0, false);
    Frame();
  }

  TestGame harness;
  E::Camera* camera = nullptr;
  E::PhysicsRaycaster* raycaster = nullptr;
  Log log;
};

class Pointers : public EventSystemTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool touch() const { return GetParam(); }
};

TEST_P(Pointers, ATapOnAnObjectGivesDownUpAndClickOnIt) {
  Target("Toy", {0, 0, 0});
  Target("Other", {0, 3, 0});
  Gesture(touch(), ScreenPoint({0, 0, 0}), {});
  Log expected{"Toy:enter", "Toy:down", "Toy:up", "Toy:click"};
  // A lifted finger is over nothing any more, so touch ends with an exit, while the mouse goes on
  // hovering over the toy.
  if (touch()) expected.push_back("Toy:exit");
  EXPECT_EQ(log, expected);
}

TEST_P(Pointers, APressThatMovesOffGivesExitAndNoClick) {
  Target("Toy", {0, 0, 0});
  Target("Beside", {0, 3, 0});
  // The press gives enter and down, the move gives Toy's exit and Beside's enter, and the release
  // gives up. That up goes to Toy, which took the press, and not to Beside under the pointer;
  // releasing over another object is what withholds the click.
  Gesture(touch(), ScreenPoint({0, 0, 0}), {ScreenPoint({0, 3, 0})});
  Log expected{"Toy:enter", "Toy:down", "Toy:exit", "Beside:enter", "Toy:up"};
  if (touch()) expected.push_back("Beside:exit");
  EXPECT_EQ(log, expected);
}

TEST_P(Pointers, ADragGivesBeginDragDragAndEndDragInOrder) {
  Target<DragRecorder>("Strip", {0, 0, 0});
  glm::vec2 start = ScreenPoint({0, 0, 0});
  // The first move stays under the drag threshold.
  Gesture(touch(), start, {start + glm::vec2(4, 0), start + glm::vec2(30, 0), start + glm::vec2(60, 0)});
  // The 4 pixel move adds nothing, the 30 pixel one gives begin and the first drag, and the 60
  // pixel one the second drag. The release is still over the pressed strip, so a click comes
  // despite the drag, between up and end.
  Log expected{"Strip:enter", "Strip:down", "Strip:potential", "Strip:begin", "Strip:drag",
               "Strip:drag",  "Strip:up",   "Strip:click",     "Strip:end"};
  if (touch()) expected.push_back("Strip:exit");
  EXPECT_EQ(log, expected);
}

// Bool yields false and true, so each Pointers test runs twice, with a name ending in Mouse or
// Touch.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, Pointers, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Touch" : "Mouse"); });

TEST_F(EventSystemTest, ADragOfAnotherObjectTakesThePressAway) {
  auto& strip = Target<DragRecorder>("Strip", {0, 0, 0});
  auto& button = Target<ButtonRecorder>("Button", {0, 0, 0}, &strip.transform());
  // The button's front face is now 1.5 units from the centre against the strip's 1, so the ray
  // meets the button first.
  button.GetComponent<E::Physics::BoxCollider>()->size = {3, 3, 3};
  glm::vec2 start = ScreenPoint({0, 0, 0});
  Gesture(true, start, {start + glm::vec2(40, 0)});
  // The button handles neither enter nor drag, so both go to its parent strip. Once the 40 pixel
  // move starts the strip's drag, the button gets its up at once, before the first drag call, and
  // the later release brings no click.
  EXPECT_EQ(log, (Log{"Strip:enter", "Button:down", "Strip:potential", "Strip:begin", "Button:up", "Strip:drag", "Strip:end",
                      "Strip:exit"}));
}

TEST_F(EventSystemTest, HandlersAreFoundUpThroughTheParents) {
  auto& parent = GameObject::Create("Toy");
  parent.AddComponent<PressRecorder>().log = &log;
  auto& part = GameObject::Create("Part", &parent.transform());
  // Only the child has a collider and only the parent a recorder, so the calls must climb from
  // Part to Toy.
  part.AddComponent<E::Physics::BoxCollider>();
  Gesture(true, ScreenPoint({0, 0, 0}), {});
  EXPECT_EQ(log, (Log{"Toy:enter", "Toy:down", "Toy:up", "Toy:click", "Toy:exit"}));
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsAsThePointerMoves) {
  Target("A", {0, 0, 0});
  Target("B", {0, 3, 0});
  // The second point is half a unit to the side and still on A, so it must not add another enter;
  // the last one misses both boxes.
  for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(0.5f, 0, 0), glm::vec3(0, 3, 0), glm::vec3(0, -3, 0)}) {
    device().SetMousePosition(ScreenPoint(at));
    Frame();
  }
  EXPECT_EQ(log, (Log{"A:enter", "A:exit", "B:enter", "B:exit"}));
}

TEST_F(EventSystemTest, InterfaceHitsTakeThePointerBeforeTheWorld) {
  Target("Toy", {0, 0, 0});
  glm::vec2 toy = ScreenPoint({0, 0, 0});
  auto& panel = GameObject::Create("Panel");
  auto& canvas = panel.AddComponent<FakeCanvasRaycaster>();
  // A 100 by 100 pixel square centred on the toy's screen point, so panel and toy are both under
  // the finger.
  canvas.area = {toy.x - 50, toy.y - 50, 100, 100};
  panel.AddComponent<ButtonRecorder>().log = &log;

  Gesture(true, toy, {});
  EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
  EXPECT_TRUE(E::EventSystem::Current().IsPointerOverUI());

  log.clear();
  canvas.area = {0, 0, 10, 10};
  Gesture(true, toy, {});
  EXPECT_EQ(log, (Log{"Toy:enter", "Toy:down", "Toy:up", "Toy:click", "Toy:exit"}));
  EXPECT_FALSE(E::EventSystem::Current().IsPointerOverUI());
}

TEST_F(EventSystemTest, IsPointerOverUIFollowsTheHoveringMouse) {
  auto& panel = GameObject::Create("Panel");
  panel.AddComponent<FakeCanvasRaycaster>().area = {0, 0, 100, 100};
  device().SetMousePosition({50, 50});
  Frame();
  EXPECT_TRUE(E::EventSystem::Current().IsPointerOverUI());
  device().SetMousePosition({500, 500});
  Frame();
  EXPECT_FALSE(E::EventSystem::Current().IsPointerOverUI());
}

TEST_F(EventSystemTest, TheHigherCanvasWinsAndOnATieTheOneEnabledLater) {
  auto canvas = [&](const std::string& name, int order) -> GameObject& {
    auto& object = GameObject::Create(name);
    auto& raycaster = object.AddComponent<FakeCanvasRaycaster>();
    raycaster.area = {0, 0, 100, 100};
    raycaster.sortingOrder = order;
    object.AddComponent<ButtonRecorder>().log = &log;
    return object;
  };
  // Popup's 99 loses to both canvases at 100, and of those two the one enabled later wins,
  // although all three cover the same square.
  canvas("Popup", 99);
  canvas("Blocker", 100);
  auto& later = canvas("Later", 100);
  Gesture(true, {50, 50}, {});
  EXPECT_EQ(log, (Log{"Later:down", "Later:up", "Later:click"}));

  log.clear();
  later.SetActive(false);
  Gesture(true, {50, 50}, {});
  EXPECT_EQ(log, (Log{"Blocker:down", "Blocker:up", "Blocker:click"}));
}

TEST_F(EventSystemTest, TheCameraRaycasterKeepsToItsMasksViewportAndSolidColliders) {
  auto& toy = Target<ButtonRecorder>("Toy", {0, 0, 0});
  auto& zone = GameObject::Create("Zone");
  // As a trigger the zone must not stop the ray, though its front face, 3 units from the centre,
  // is nearer the camera than the toy's at 1.
  zone.AddComponent<E::Physics::BoxCollider>().isTrigger = true;
  zone.GetComponent<E::Physics::BoxCollider>()->size = {6, 6, 6};
  zone.AddComponent<ButtonRecorder>().log = &log;
  glm::vec2 at = ScreenPoint({0, 0, 0});

  Gesture(true, at, {});
  EXPECT_EQ(log, (Log{"Toy:down", "Toy:up", "Toy:click"}));  // through the trigger zone

  log.clear();
  toy.SetLayer(9);
  raycaster->eventMask = ~(1 << 9);
  Gesture(true, at, {});
  EXPECT_TRUE(log.empty());

  // The earlier filter is reset before the next is tried, so an empty log has only one possible
  // cause.
  raycaster->eventMask = ~0;
  camera->cullingMask = ~(1 << 9);
  Gesture(true, at, {});
  EXPECT_TRUE(log.empty());

  camera->cullingMask = ~0;
  // The viewport now spans 0.6 to 1.0 of the screen width. The tap point was computed with the old
  // viewport and lies near the middle, at about 0.5, so it falls outside.
  camera->rect = {0.6f, 0, 0.4f, 1};
  Gesture(true, at, {});
  EXPECT_TRUE(log.empty());
}

class Destroyer : public E::Component, public E::IPointerDownHandler, public E::IPointerUpHandler {
 public:
  Log* log = nullptr;
  // The object goes away during its own press, while the gesture still has a move and a release to
  // deliver.
  void OnPointerDown(PointerEventData&) override { E::Destroy(gameObject()); }
  void OnPointerUp(PointerEventData&) override { log->push_back("up"); }
};

TEST_F(EventSystemTest, AnObjectDestroyedByItsPressHearsNothingMore) {
  auto& toy = GameObject::Create("Toy");
  toy.AddComponent<E::Physics::BoxCollider>();
  toy.AddComponent<Destroyer>().log = &log;
  Gesture(true, ScreenPoint({0, 0, 0}), {ScreenPoint({0.1f, 0, 0})});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error), 0);
}

TEST_F(EventSystemTest, ClicksInQuickSuccessionAreCounted) {
  class Counter : public E::Component, public E::IPointerClickHandler {
   public:
    std::vector<int> counts;
    void OnPointerClick(PointerEventData& data) override { counts.push_back(data.clickCount); }
  };
  auto& toy = GameObject::Create("Toy");
  toy.AddComponent<E::Physics::BoxCollider>();
  auto& counter = toy.AddComponent<Counter>();
  glm::vec2 at = ScreenPoint({0, 0, 0});
  // The first two taps follow each other at once and count 1 and 2; the half second pause ends the
  // run, so the third starts again at 1.
  Gesture(true, at, {});
  Gesture(true, at, {});
  harness.StepSeconds(0.5);
  Gesture(true, at, {});
  EXPECT_EQ(counter.counts, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

// Runs without the fixture, so there is no camera and no physics raycaster: the panel's own
// registration has to be enough to get pointer events going.
TEST(EventSystemStartTest, AnInterfaceRaycasterAloneStartsThePointerEvents) {
  TestGame harness;
  Log log;
  auto& panel = Engine::GameObject::Create("Panel");
  panel.AddComponent<FakeCanvasRaycaster>().area = {0, 0, 100, 100};
  panel.AddComponent<ButtonRecorder>().log = &log;
  auto& device = Engine::Input::State();
  device.SetTouch(0, {50, 50});
  harness.StepFrames(1);
  device.ReleaseTouch(0);
  harness.StepFrames(1);
  EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
}

}  // namespace
}  // namespace Vessik::Testing
