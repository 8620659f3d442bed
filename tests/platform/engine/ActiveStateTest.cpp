/*
 * Applies a table of changes to a small object tree and checks the active state each object
 * reports afterwards. Each case gets a fresh game, makes its change and steps one frame. The kept
 * state is then held against the expected list, against a walk up the parents, and against the
 * frames a counter component heard. A state that went stale in a move thus shows up, as does one
 * that is right but doesn't steer the frame calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

// Counts the frames it hears, so the kept state is seen to steer the phases.
class FrameCounter : public Component {
 public:
  void OnFrame() override { ++frames; }
  int frames = 0;
};

// Active itself and under active parents, by walking up.
bool ActiveByWalk(const SceneObject& object) {
  // Starts at the object itself, so its own switch counts too, and a single inactive link is
  // enough to answer false.
  for (const Transform* at = &object.transform(); at; at = at->Parent()) {
    if (!at->Owner().IsActiveSelf()) return false;
  }
  return true;
}

// Root > Middle > Leaf, and Other, a root switched off; each counts its frames.
struct Board {
  SceneObject& root;
  SceneObject& middle;
  SceneObject& leaf;
  SceneObject& other;
};

struct Case {
  const char* what;
  std::function<void(Board&)> change;
  // A multiset because names repeat: a copied Middle brings a second Leaf, and a plain set would
  // hide that one of the two is missing.
  std::multiset<std::pair<std::string, bool>> expected;  // every object of the scene after the change
};

TEST(ActiveStateTest, KeptStateFollowsSwitchesAndMovesOfTheObjectAndItsParents) {
  const Case cases[] = {
      {"the root switched off", [](Board& b) { b.root.SetActive(false); },
       {{"Root", false}, {"Middle", false}, {"Leaf", false}, {"Other", false}}},
      {"the root switched off and on", [](Board& b) { b.root.SetActive(false); b.root.SetActive(true); },
       {{"Root", true}, {"Middle", true}, {"Leaf", true}, {"Other", false}}},
      {"the middle off, then the root off and on",
       [](Board& b) {
         // The middle's own switch must survive the root's round trip. Switching the root on may
         // not revive the branch below it, so Middle and Leaf stay false.
         b.middle.SetActive(false);
         b.root.SetActive(false);
         b.root.SetActive(true);
       },
       {{"Root", true}, {"Middle", false}, {"Leaf", false}, {"Other", false}}},
      {"the leaf off, then the root off and on",
       [](Board& b) {
         b.leaf.SetActive(false);
         b.root.SetActive(false);
         b.root.SetActive(true);
       },
       {{"Root", true}, {"Middle", true}, {"Leaf", false}, {"Other", false}}},
      {"the leaf moved under the inactive root", [](Board& b) { b.leaf.transform().SetParent(&b.other.transform()); },
       {{"Root", true}, {"Middle", true}, {"Leaf", false}, {"Other", false}}},
      {"the middle moved under the inactive root and back",
       [](Board& b) {
         // No switch is touched here; the state changes through the moves alone, and Leaf must
         // follow although only its parent moves.
         b.middle.transform().SetParent(&b.other.transform());
         b.middle.transform().SetParent(&b.root.transform());
       },
       {{"Root", true}, {"Middle", true}, {"Leaf", true}, {"Other", false}}},
      {"the middle made a root while its root is off",
       [](Board& b) {
         // Without a parent only the middle's own switch counts, so it and Leaf turn active while
         // Root stays off.
         b.root.SetActive(false);
         b.middle.transform().SetParent(nullptr);
       },
       {{"Root", false}, {"Middle", true}, {"Leaf", true}, {"Other", false}}},
      {"the inactive root moved under the leaf, then switched on",
       [](Board& b) {
         b.other.transform().SetParent(&b.leaf.transform());
         b.other.SetActive(true);
       },
       {{"Root", true}, {"Middle", true}, {"Leaf", true}, {"Other", true}}},
      {"the inactive root switched on under a leaf switched off",
       [](Board& b) {
         // The opposite of the case before: Other's own switch is on, but the leaf above it is
         // off, so Other stays inactive.
         b.leaf.SetActive(false);
         b.other.transform().SetParent(&b.leaf.transform());
         b.other.SetActive(true);
       },
       {{"Root", true}, {"Middle", true}, {"Leaf", false}, {"Other", false}}},
      {"an object made under the inactive root", [](Board& b) { SceneObject::Create("Made", &b.other.transform()); },
       {{"Root", true}, {"Middle", true}, {"Leaf", true}, {"Other", false}, {"Made", false}}},
      {"a copy of the middle made under the inactive root, then the root switched on",
       [](Board& b) {
         // The copy starts inactive under Other and must be reached by the later switch. Only the
         // top of the copy gets the "(Clone)" suffix; its child keeps the name Leaf.
         Instantiate(b.middle, &b.other.transform());
         b.other.SetActive(true);
       },
       {{"Root", true}, {"Middle", true}, {"Leaf", true}, {"Other", true}, {"Middle(Clone)", true}, {"Leaf", true}}},
      {"a copy of the middle switched off, made under the root",
       [](Board& b) {
         // The copy takes over the switched-off state, so it is inactive even under the active
         // root.
         b.middle.SetActive(false);
         Instantiate(b.middle, &b.root.transform());
       },
       {{"Root", true}, {"Middle", false}, {"Leaf", false}, {"Other", false}, {"Middle(Clone)", false}, {"Leaf", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::TestGame harness;
    Scene& scene = harness.game().Scenes().CreateScene("Test");
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& middle = scene.CreateObject("Middle", &root.transform());
    SceneObject& leaf = scene.CreateObject("Leaf", &middle.transform());
    SceneObject& other = scene.CreateObject("Other");
    other.SetActive(false);
    // Added before the change, so an object the change creates from nothing has no counter; the
    // check below therefore tests for null.
    for (SceneObject* object : {&root, &middle, &leaf, &other}) object->Add<FrameCounter>();
    Board board{root, middle, leaf, other};
    c.change(board);
    // Exactly one frame, so a counter can be compared with 1 for active and 0 for inactive.
    harness.game().Step();

    std::multiset<std::pair<std::string, bool>> seen;
    for (const auto& object : scene.Objects()) {
      seen.emplace(object->Name(), object->IsActive());
      EXPECT_EQ(object->IsActive(), ActiveByWalk(*object)) << object->Name();
      if (auto* counter = object->Get<FrameCounter>()) {
        EXPECT_EQ(counter->frames, object->IsActive() ? 1 : 0) << object->Name();
      }
    }
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
}  // namespace Vessik::Engine
