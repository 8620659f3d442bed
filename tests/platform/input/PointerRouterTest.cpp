/*
 * Tests the path from input device to pointer handlers: a simulated press, move or release is set
 * on the device, a frame is stepped, and the calls that reach the scene's components are compared
 * with an expected list. World targets are boxes found through the BodyPicker on the fixture's
 * camera, while FakeCanvasPicker supplies interface hits for a screen rectangle. Recorder
 * components append to a common log, so the sequence matters as much as the calls themselves.
 * Gesture is the usual way to produce input, and tests that only hover move the mouse directly.
 */
#include "platform/input/PointerRouter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/BodyPicker.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

namespace E = Engine;
using E::SceneObject;
using E::PointerEvent;
using Log = std::vector<std::string>;

// Writes the pointer calls it hears, with its object's name, to a shared log.
class PressRecorder : public E::Component,
                      public E::PointerDownHandler,
                      public E::PointerUpHandler,
                      public E::PointerEnterHandler,
                      public E::PointerExitHandler,
                      public E::ClickHandler {
 public:
  Log* log = nullptr;

  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
  void OnClick(PointerEvent&) override { Note("click"); }

 protected:
  // Joins the object's name and the call, so a press on Toy is logged as "Toy:down".
  void Note(const char* what) { log->push_back(Name() + ":" + what); }
};

// The same, and the drag calls too.
class DragRecorder : public PressRecorder,
                     public E::DragStartHandler,
                     public E::DragHandler,
                     public E::DragEndHandler {
 public:
  void OnDragStart(PointerEvent&) override { Note("begin"); }
  void OnDrag(PointerEvent&) override { Note("drag"); }
  void OnDragEnd(PointerEvent&) override { Note("end"); }
};

// Only presses and clicks, as a button has.
class ButtonRecorder : public E::Component, public E::PointerDownHandler, public E::PointerUpHandler, public E::ClickHandler {
 public:
  // This recorder handles no enter or exit, so in tests that use it such calls can come only from
  // another object, such as its parent.
  Log* log = nullptr;
  void OnPointerDown(PointerEvent&) override { log->push_back(Name() + ":down"); }
  void OnPointerUp(PointerEvent&) override { log->push_back(Name() + ":up"); }
  void OnClick(PointerEvent&) override { log->push_back(Name() + ":click"); }
};

// Stands in for the interface toolkit: hits its object inside a screen rectangle.
class FakeCanvasPicker : public E::Component, public E::PointerPicker {
 public:
  void OnEnabled() override { E::Game::Current().Module<E::PointerPickers>().Add(*this); }
  void OnDisabled() override { E::Game::Current().Module<E::PointerPickers>().Remove(*this); }
  void Pick(const PointerEvent& data, std::vector<E::PointerHit>& hits) override {
    // Outside the rectangle nothing is added, which leaves the pointer to the other pickers.
    if (!area.Contains(data.position)) return;
    E::PointerHit hit;
    hit.object = Owner();
    hit.isUI = true;
    // Read at each pick, as is the area, so a test may set both after the component has been
    // added.
    hit.sortingOrder = sortingOrder;
    hits.push_back(hit);
  }
  bool IsUI() const override { return true; }

  E::Rect area;
  int sortingOrder = 0;
};

class PointerRouterTest : public ::testing::Test {
 protected:
  // Puts the camera ten units back on the z axis, so that targets around the origin are in view.
  PointerRouterTest() {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.Add<E::Camera>();
    camera->isMain = true;
    picker = &cameraObject.Add<E::BodyPicker>();
  }

  // Each box is 2 units wide, so boxes centred at y 0 and y 3 leave a gap from 1 to 2. The log is
  // attached here, before any frame can deliver an event.
  template <typename Recorder = PressRecorder>
  SceneObject& Target(const std::string& name, glm::vec3 position, E::Transform* parent = nullptr) {
    auto& object = SceneObject::Create(name, parent);
    object.transform().SetPosition(position);
    object.Add<E::Physics::BoxCollider>().size = {2, 2, 2};
    object.Add<Recorder>().log = &log;
    return object;
  }

  // Drops the third component of the projected point, as the device takes only screen x and y.
  glm::vec2 ScreenPoint(glm::vec3 world) const { return glm::vec2(camera->WorldToScreen(world)); }
  E::InputState& device() { return E::PlayerInput::State(); }
  void Frame() { harness.StepFrames(1); }

  // Press at `from`, move through `path` one frame each, release at the last point.
  void Gesture(bool touch, glm::vec2 from, const std::vector<glm::vec2>& path) {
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
    // No new position is given, so the release happens at the last point of the path, or at the
    // press point when the path is empty.
    touch ? device().ReleaseTouch(1) : device().SetMouseButton(0, false);
    Frame();
  }

  TestGame harness;
  E::Camera* camera = nullptr;
  E::BodyPicker* picker = nullptr;
  Log log;
};

// The parameter picks the device: true for touch, false for mouse.
class Pointers : public PointerRouterTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool touch() const { return GetParam(); }
};

TEST_P(Pointers, ATapOnAnObjectGivesDownUpAndClickOnIt) {
  Target("Toy", {0, 0, 0});
  Target("Other", {0, 3, 0});
  Gesture(touch(), ScreenPoint({0, 0, 0}), {});
  Log expected{"Toy:enter", "Toy:down", "Toy:up", "Toy:click"};
  // Only touch leaves the toy on release; the mouse pointer is still there afterwards.
  if (touch()) expected.push_back("Toy:exit");
  EXPECT_EQ(log, expected);
}

TEST_P(Pointers, APressThatMovesOffGivesExitAndNoClick) {
  Target("Toy", {0, 0, 0});
  Target("Beside", {0, 3, 0});
  // Both points are on a box, 3 units apart. Toy keeps the press it took and so gets the up, even
  // though the pointer has entered Beside by then; since the release is not over Toy, there is no
  // click.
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
  // Begin and the first drag both come from the 30 pixel move and the second drag from the 60
  // pixel move. End is last, after the up and the click, which still comes because the pointer
  // never left the strip.
  Log expected{"Strip:enter", "Strip:down", "Strip:begin", "Strip:drag",
               "Strip:drag",  "Strip:up",   "Strip:click",     "Strip:end"};
  if (touch()) expected.push_back("Strip:exit");
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, Pointers, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Touch" : "Mouse"); });

TEST_F(PointerRouterTest, ADragOfAnotherObjectTakesThePressAway) {
  auto& strip = Target<DragRecorder>("Strip", {0, 0, 0});
  auto& button = Target<ButtonRecorder>("Button", {0, 0, 0}, &strip.transform());
  // Both boxes share a centre. Growing the button to 3 units brings its front face half a unit
  // closer to the camera than the strip's, so the button is hit first.
  button.Get<E::Physics::BoxCollider>()->size = {3, 3, 3};
  glm::vec2 start = ScreenPoint({0, 0, 0});
  // One 40 pixel move is enough to pass the drag threshold. The button cannot be dragged, so the
  // drag falls to its parent, and the button is given its up during that move instead of at the
  // release, with no click.
  Gesture(true, start, {start + glm::vec2(40, 0)});
  EXPECT_EQ(log, (Log{"Strip:enter", "Button:down", "Strip:down", "Strip:begin", "Button:up", "Strip:drag", "Strip:end",
                      "Strip:exit"}));
}

TEST_F(PointerRouterTest, HandlersAreFoundUpThroughTheParents) {
  auto& parent = SceneObject::Create("Toy");
  parent.Add<PressRecorder>().log = &log;
  auto& part = SceneObject::Create("Part", &parent.transform());
  // The collider sits on the child and the recorder on the parent, so each expected call has to be
  // passed up one level.
  part.Add<E::Physics::BoxCollider>();
  Gesture(true, ScreenPoint({0, 0, 0}), {});
  EXPECT_EQ(log, (Log{"Toy:enter", "Toy:down", "Toy:up", "Toy:click", "Toy:exit"}));
}

TEST_F(PointerRouterTest, MouseHoverEntersAndExitsAsThePointerMoves) {
  Target("A", {0, 0, 0});
  Target("B", {0, 3, 0});
  // Four hover positions: on A, still on A, on B, and below both. Moving within A adds nothing, so
  // only four calls are expected.
  for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(0.5f, 0, 0), glm::vec3(0, 3, 0), glm::vec3(0, -3, 0)}) {
    device().SetMousePosition(ScreenPoint(at));
    Frame();
  }
  EXPECT_EQ(log, (Log{"A:enter", "A:exit", "B:enter", "B:exit"}));
}

TEST_F(PointerRouterTest, InterfaceHitsTakeThePointerBeforeTheWorld) {
  Target("Toy", {0, 0, 0});
  glm::vec2 toy = ScreenPoint({0, 0, 0});
  auto& panel = SceneObject::Create("Panel");
  auto& canvas = panel.Add<FakeCanvasPicker>();
  canvas.area = {toy.x - 50, toy.y - 50, 100, 100};
  panel.Add<ButtonRecorder>().log = &log;

  Gesture(true, toy, {});
  // Toy does handle enter and exit, so their absence shows that it was not even hovered behind the
  // panel.
  EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
  // The finger is already up, yet the answer of that gesture can still be read.
  EXPECT_TRUE(E::PointerRouter::Current().IsPointerOverUI());

  log.clear();
  // Shrinks the rectangle into the corner, away from the toy, so the same tap now reaches the
  // world.
  canvas.area = {0, 0, 10, 10};
  Gesture(true, toy, {});
  EXPECT_EQ(log, (Log{"Toy:enter", "Toy:down", "Toy:up", "Toy:click", "Toy:exit"}));
  EXPECT_FALSE(E::PointerRouter::Current().IsPointerOverUI());
}

TEST_F(PointerRouterTest, IsPointerOverUIFollowsTheHoveringMouse) {
  auto& panel = SceneObject::Create("Panel");
  panel.Add<FakeCanvasPicker>().area = {0, 0, 100, 100};
  device().SetMousePosition({50, 50});
  Frame();
  EXPECT_TRUE(E::PointerRouter::Current().IsPointerOverUI());
  // No button is involved: moving the mouse out of the 100 pixel square must be enough to clear
  // the answer.
  device().SetMousePosition({500, 500});
  Frame();
  EXPECT_FALSE(E::PointerRouter::Current().IsPointerOverUI());
}

TEST_F(PointerRouterTest, TheHigherCanvasWinsAndOnATieTheOneEnabledLater) {
  auto canvas = [&](const std::string& name, int order) -> SceneObject& {
    auto& object = SceneObject::Create(name);
    auto& picker = object.Add<FakeCanvasPicker>();
    picker.area = {0, 0, 100, 100};
    picker.sortingOrder = order;
    object.Add<ButtonRecorder>().log = &log;
    return object;
  };
  canvas("Popup", 99);
  canvas("Blocker", 100);
  // Same order and same square as Blocker, so only the time of enabling separates them.
  auto& later = canvas("Later", 100);
  Gesture(true, {50, 50}, {});
  EXPECT_EQ(log, (Log{"Later:down", "Later:up", "Later:click"}));

  log.clear();
  // Deactivating the object withdraws its picker, and Blocker at 100 is next, still ahead of Popup
  // at 99.
  later.SetActive(false);
  Gesture(true, {50, 50}, {});
  EXPECT_EQ(log, (Log{"Blocker:down", "Blocker:up", "Blocker:click"}));
}

TEST_F(PointerRouterTest, TheCameraRaycasterKeepsToItsMasksViewportAndSolidColliders) {
  auto& toy = Target<ButtonRecorder>("Toy", {0, 0, 0});
  auto& zone = SceneObject::Create("Zone");
  // The zone surrounds the toy, reaching 3 units from the centre against the toy's 1, so the ray
  // meets it first and must pass through because it is a trigger.
  zone.Add<E::Physics::BoxCollider>().isTrigger = true;
  zone.Get<E::Physics::BoxCollider>()->size = {6, 6, 6};
  zone.Add<ButtonRecorder>().log = &log;
  glm::vec2 at = ScreenPoint({0, 0, 0});

  Gesture(true, at, {});
  EXPECT_EQ(log, (Log{"Toy:down", "Toy:up", "Toy:click"}));  // through the trigger zone

  log.clear();
  toy.SetLayer(9);
  // Every bit set except bit 9, the layer the toy has just been moved to.
  picker->pickMask = ~(1 << 9);
  Gesture(true, at, {});
  EXPECT_TRUE(log.empty());

  // The picker's mask is opened again, so the camera's own mask has to do the blocking this time.
  picker->pickMask = ~0;
  camera->layerMask = ~(1 << 9);
  Gesture(true, at, {});
  EXPECT_TRUE(log.empty());

  camera->layerMask = ~0;
  // Leaves the camera the right-hand 40 percent of the screen, from 0.6 to 1.0. The point was
  // taken earlier at the centre of the full view, about 0.5, and is now outside.
  camera->viewport = {0.6f, 0, 0.4f, 1};
  Gesture(true, at, {});
  EXPECT_TRUE(log.empty());
}

class Destroyer : public E::Component, public E::PointerDownHandler, public E::PointerUpHandler {
 public:
  Log* log = nullptr;
  // Destroys its own object from inside the call, so the rest of the gesture has lost its
  // receiver.
  void OnPointerDown(PointerEvent&) override { E::Destroy(Owner()); }
  void OnPointerUp(PointerEvent&) override { log->push_back("up"); }
};

TEST_F(PointerRouterTest, AnObjectDestroyedByItsPressHearsNothingMore) {
  auto& toy = SceneObject::Create("Toy");
  toy.Add<E::Physics::BoxCollider>();
  toy.Add<Destroyer>().log = &log;
  Gesture(true, ScreenPoint({0, 0, 0}), {ScreenPoint({0.1f, 0, 0})});
  EXPECT_TRUE(log.empty());
  // Silence in the shared log is not enough; the later move and release must not cause an error
  // message either.
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error), 0);
}

TEST_F(PointerRouterTest, ClicksInQuickSuccessionAreCounted) {
  class Counter : public E::Component, public E::ClickHandler {
   public:
    std::vector<int> counts;
    void OnClick(PointerEvent& data) override { counts.push_back(data.clickCount); }
  };
  auto& toy = SceneObject::Create("Toy");
  toy.Add<E::Physics::BoxCollider>();
  auto& counter = toy.Add<Counter>();
  glm::vec2 at = ScreenPoint({0, 0, 0});
  // Two taps with no pause count as 1 and 2. After half a second the series is over and the next
  // tap is a 1 again, so the pause must stay longer than the limit for a repeated click.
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

// Built without the fixture on purpose of having no camera or BodyPicker: a FakeCanvasPicker that
// registers itself must be enough for presses to be delivered. One frame sees the touch go down
// and the next sees it released, which gives the up and the click.
TEST(EventSystemStartTest, AnInterfaceRaycasterAloneStartsThePointerEvents) {
  TestGame harness;
  Log log;
  auto& panel = Engine::SceneObject::Create("Panel");
  panel.Add<FakeCanvasPicker>().area = {0, 0, 100, 100};
  panel.Add<ButtonRecorder>().log = &log;
  auto& device = Engine::PlayerInput::State();
  device.SetTouch(0, {50, 50});
  harness.StepFrames(1);
  device.ReleaseTouch(0);
  harness.StepFrames(1);
  EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
}

}  // namespace
}  // namespace Vessik::Testing
