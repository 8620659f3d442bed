/*
 * Checks which objects and components the searches return, and in what order. The fixture builds
 * two scenes holding one case of each kind: active, inactive, inside an inactive parent, disabled,
 * template, kept and destroyed. Both tests then only read from that set, so a new object there
 * changes the expected lists of both.
 */
#include "platform/engine/SceneSearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using ::testing::ElementsAre;

class Marker : public Component {};

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> names;
  for (SceneObject* object : objects) names.push_back(object->Name());
  return names;
}

std::vector<std::string> OwnerNames(const std::vector<Marker*>& markers) {
  std::vector<std::string> names;
  for (Marker* marker : markers) names.push_back(marker->Name());
  return names;
}

class SceneSearchTest : public ::testing::Test {
 protected:
  SceneSearchTest() {
    auto& scenes = harness.game().Scenes();
    Scene& board = scenes.CreateScene("Board");
    Scene& hud = scenes.CreateScene("Hud");
    // Made before Board's objects although Board was created first, so results in scene order
    // differ from results in order of creation.
    Tagged(hud, "HudMatcher", "Matcher");
    Tagged(board, "BoardMatcher", "Matcher");
    SceneObject& kept = Tagged(board, "KeptMatcher", "Matcher");
    KeepAcrossLoads(kept);
    Tagged(board, "Hidden", "Matcher").SetActive(false);
    SceneObject& parent = Tagged(board, "Parent", "Untagged");
    SceneObject::Create("InsideOff", &parent.transform()).Add<Marker>();
    // InsideOff is never switched off itself; it counts as inactive through its parent.
    parent.SetActive(false);
    SceneObject& shredder = Tagged(board, "Shredder", "Shredder");
    // Only the component is disabled while its object stays active, so both name and type searches
    // still find it.
    shredder.Get<Marker>()->SetEnabled(false);
    // Has the searched tag, yet must not turn up in any list, because templates are not part of a
    // scene.
    SceneObject::CreateTemplate("Matcher").SetTag("Matcher");
    Destroy(Tagged(board, "Gone", "Matcher"));
  }

  static SceneObject& Tagged(Scene& scene, const std::string& name, const std::string& tag) {
    SceneObject& object = scene.CreateObject(name);
    object.SetTag(tag);
    object.Add<Marker>();
    return object;
  }

  Testing::TestGame harness;
};

TEST_F(SceneSearchTest, TagsAndNamesAreFoundOnLiveActiveObjectsInLoadOrderThenTheKeptScene) {
  EXPECT_THAT(Names(FindAllTagged("Matcher")), ElementsAre("BoardMatcher", "HudMatcher", "KeptMatcher"));
  EXPECT_EQ(FindTagged("Matcher")->Name(), "BoardMatcher");
  EXPECT_EQ(FindTagged("Nothing"), nullptr);
  EXPECT_EQ(FindNamed("Shredder")->Tag(), "Shredder");
  for (const char* unseen : {"Hidden", "InsideOff", "Gone"}) EXPECT_EQ(FindNamed(unseen), nullptr) << unseen;
}

TEST_F(SceneSearchTest, ComponentsOfATypeIncludeDisabledOnesAndInactiveObjectsOnlyWhenAsked) {
  // The flag decides about inactive objects, not disabled components: Shredder is in both lists,
  // while Hidden, Parent and InsideOff appear only with true, making 7 instead of 4.
  EXPECT_THAT(OwnerNames(FindAllOfType<Marker>()),
              ElementsAre("BoardMatcher", "Shredder", "HudMatcher", "KeptMatcher"));
  EXPECT_THAT(OwnerNames(FindAllOfType<Marker>(true)),
              ElementsAre("BoardMatcher", "Hidden", "Parent", "InsideOff", "Shredder", "HudMatcher", "KeptMatcher"));
  EXPECT_EQ(FindOfType<Marker>()->Name(), "BoardMatcher");
  EXPECT_EQ(FindOfType<Transform>(true)->Name(), "BoardMatcher");
}

}  // namespace
}  // namespace Vessik::Engine
