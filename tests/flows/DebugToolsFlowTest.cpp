// A --debug-tools run: the board checks on the spawner and the levelDebug
// scene beside the level, reached by taps; no error but the tools' own.
#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "board/ToyPool.h"
#include "level/TestCustomGameVariables.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"

namespace Vessik::Testing {
namespace {

using Engine::LogLevel;

// The error lines the tools write on purpose.
bool IsAToolsOwnError(const std::string& line) {
  return line.find("ControlToysComponent ControlComponent") != std::string::npos ||
         line.find("Manual test exception") != std::string::npos;
}

// Reads the whole log gathered so far, so it belongs at the end of a test. Warnings pass; an error
// passes only if it holds one of the two known texts.
void ExpectNoErrorButTheToolsOwn(TestGame& harness) {
  for (const auto& entry : harness.logs().Entries()) {
    if (entry.level == LogLevel::Error) {
      EXPECT_TRUE(IsAToolsOwnError(entry.message)) << entry.message;
    }
  }
}

class DebugToolsFlowTest : public InLevelFixture {};

TEST_F(DebugToolsFlowTest, TheBoardChecksRunAndTheLevelToolsAnswerTheirButtons) {
  Start(5, true);
  Play();
  ASSERT_NE(game().Scenes().FindByName("levelDebug"), nullptr);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "ControlToysComponent ControlComponent"));
  harness->StepSeconds(5.5);
  int checked = 0;
  for (const auto& [kind, toys] : Toys::ToyPool::Instance()->Kinds()) {
    // An empty entry adds 0, and so does a toy whose name lacks the suffix. One renamed toy is
    // enough for the check below.
    for (const auto& toy : toys) checked += toy && toy->Name().ends_with("_test");
  }
  EXPECT_GT(checked, 0);

  auto& variables = Asset<Levels::TestCustomGameVariables>("TestCustomGameVariables");
  auto* timeObject = Engine::FindNamed("TimeField");
  ASSERT_NE(timeObject, nullptr);
  auto* timeField = timeObject->Get<Engine::Widgets::InputField>();
  EXPECT_EQ(timeField->text(), std::to_string(variables.Time()));
  // Text that is no number gives 60 seconds, while "42" below is taken as it stands.
  timeField->SetText("abc");
  ASSERT_TRUE(harness->Tap("SetTimeButton"));
  EXPECT_EQ(variables.Time(), 60);
  timeField->SetText("42");
  ASSERT_TRUE(harness->Tap("SetTimeButton"));
  EXPECT_EQ(variables.Time(), 42);

  ASSERT_TRUE(harness->Tap("LevelListButton"));
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Info, "\"level\":20,\"objectList\":["));
  ASSERT_TRUE(harness->Tap("ExceptionButton"));
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "Manual test exception"));
  ASSERT_TRUE(harness->Tap("ResetRotationButton"));
  // The sample is read after a second has passed, and an angle within 0.001 radians of no rotation
  // is accepted.
  harness->StepSeconds(1);
  auto* sample = Engine::FindNamed("RotationSample2");
  ASSERT_NE(sample, nullptr);
  EXPECT_NEAR(glm::angle(sample->transform().Rotation()), 0, 1e-3f);
  ExpectNoErrorButTheToolsOwn(*harness);
}

// Makes its own game for each edition, because InLevelFixture's Start waits for the tavolin menu,
// which the other editions do not reach.
class DebugToolsRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DebugToolsRunTest, SixHundredFramesOfEachEditionLogNoErrorButTheToolsOwn) {
  TestGameOptions options;
  options.edition = GetParam();
  TestGame harness(options);
  Scenes::StartGame(harness.game(), true);
  harness.StepFrames(600);
  ExpectNoErrorButTheToolsOwn(harness);
  // Quorrel goes straight to its level scenes, the tools beside them; the rack editions are at their menus.
  bool atLevel = std::string(GetParam()) == "quorrel";
  // Compares two truth values, so the check works both ways: quorrel must have the tools scene by
  // now, and the rack editions must not have it yet.
  EXPECT_EQ(harness.game().Scenes().FindByName("levelDebug") != nullptr, atLevel);
  // The first letter picks the menu: "tavolin" looks for mainMenuTavolin and "palomir" for
  // mainMenuPalomir, while "quorrel" looks for gameHatch.
  EXPECT_EQ(harness.game().Scenes().FindByName(atLevel ? "gameHatch" : std::string("mainMenu") +
                                                    (GetParam()[0] == 't' ? "Tavolin" : "Palomir")) != nullptr, true);
}

INSTANTIATE_TEST_SUITE_P(Editions, DebugToolsRunTest, ::testing::Values("quorrel", "tavolin", "palomir"));

}  // namespace
}  // namespace Vessik::Testing
