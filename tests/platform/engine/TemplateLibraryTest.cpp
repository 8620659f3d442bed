/*
 * Checks that named templates are made from their definitions on first use, kept across scenes,
 * and reported when they cannot be made. The fixture defines one sound and one throwing template
 * and counts how often each definition runs. Tests reach them through Find, and those counters
 * show whether it built anew or used an earlier result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Game.h"
#include "support/Recorder.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

class TemplateLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library.Define("Star", [this](SceneObject& star) {
      ++starsMade;
      star.Add<Testing::Recorder>(journal, "star");
      SceneObject::Create("Glow", &star.transform());
    });
    library.Define("Broken", [this](SceneObject& broken) {
      ++brokenTries;
      // The child is made before the throw, so a failed attempt leaves something half-made that
      // has to be cleared away.
      SceneObject::Create("Half", &broken.transform());
      throw std::runtime_error("no mesh for Broken");
    });
  }

  Testing::TestGame harness;
  TemplateLibrary& library = harness.game().Templates();
  std::shared_ptr<Testing::Journal> journal = std::make_shared<Testing::Journal>();
  int starsMade = 0;
  int brokenTries = 0;
};

TEST_F(TemplateLibraryTest, TemplateIsMadeOnceOnFirstUseAndOutlivesTheScenesThatCopyIt) {
  auto& scenes = harness.game().Scenes();
  scenes.SetTable({{"Level", "", [this](Scene&) { Instantiate(*library.Find("Star")); }}});
  EXPECT_EQ(starsMade, 0);
  // The second round shows that unloading the level did not take the template along: the copies
  // are new, but starsMade stays at 1.
  for (int round = 0; round < 2; ++round) {
    Scene* level = scenes.Load("Level");
    ASSERT_NE(level->FindRoot("Star(Clone)"), nullptr);
    EXPECT_NE(level->FindRoot("Star(Clone)")->transform().Find("Glow"), nullptr);
    scenes.UnloadAsync(*level);
    harness.StepFrames(1);
  }
  SceneObject* star = library.Find("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->IsTemplate());
  EXPECT_EQ(starsMade, 1);
  // The template itself never woke; each copy did.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "star.OnWake"), 2);
}

TEST_F(TemplateLibraryTest, UnknownBrokenAndTwiceDefinedTemplatesAreLogged) {
  const std::size_t before = harness.game().Objects().TemplateCount();
  EXPECT_EQ(library.Find("Moon"), nullptr);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "No template named 'Moon'"));

  EXPECT_EQ(library.Find("Broken"), nullptr);
  EXPECT_EQ(library.Find("Broken"), nullptr);
  // The second Find gives null again without running the definition, so a failure is remembered
  // and not retried.
  EXPECT_EQ(brokenTries, 1);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "no mesh for Broken"));
  harness.StepFrames(1);
  EXPECT_EQ(harness.game().Objects().TemplateCount(), before);  // the half-made one is gone

  // The first definition stands. The Find below would run this one, and fail the test, if it had
  // replaced the first.
  library.Define("Star", [](SceneObject&) { FAIL() << "the second definition is used"; });
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "'Star' is defined twice"));
  EXPECT_NE(library.Find("Star"), nullptr);
}

}  // namespace
}  // namespace Vessik::Engine
