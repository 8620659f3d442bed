// The loading scene's bar and dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LoadingBarController.h"
#include "level/LoadingTextDotController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/TestGame.h"

namespace Vessik::LoadingScene {
namespace {

TEST(LoadingBarControllerTest, TheBarShowsTheWholePercentCappedAtOneHundred) {
  Testing::TestGame harness;
  auto& object = Engine::SceneObject::Create("Bar");
  auto& bar = object.Add<LoadingBarController>();
  bar.loadingBar = &Engine::SceneObject::Create("Fill").Add<Engine::Widgets::Image>();
  bar.loadingText = &Engine::SceneObject::Create("Text").Add<Engine::Widgets::Text>();
  struct Case {
    float value;
    float fill;
    const char* text;
  };
  for (const auto& [value, fill, text] : {Case{0, 0, "Loading...0%"}, Case{0.42f, 0.42f, "Loading...42%"},
                                          Case{0.999f, 0.999f, "Loading...99%"}, Case{1, 1, "Loading...100%"},
                                          Case{1.7f, 1, "Loading...100%"}}) {
    bar.SetLoadingBarValue(value);
    EXPECT_FLOAT_EQ(bar.loadingBar->FillAmount(), fill) << value;
    EXPECT_EQ(bar.loadingText->text, text) << value;
  }
}

// One dot lights per half second, and after the third the row returns to a single dot, not to
// none.
TEST(LoadingTextDotControllerTest, DotsAppearOneAfterAnotherOnGameTimeThenStartAgain) {
  Testing::TestGame harness;
  auto& dots = Engine::SceneObject::Create("Dots").Add<LoadingTextDotController>();
  dots.duration = 0.5f;
  for (int i = 0; i < 3; ++i) {
    auto& dot = Engine::SceneObject::Create("Dot" + std::to_string(i));
    dot.SetActive(false);
    dots._objes.emplace_back(dot);
  }
  auto shown = [&] {
    std::string pattern;
    for (auto& dot : dots._objes) pattern += dot->IsActiveSelf() ? '.' : ' ';
    return pattern;
  };
  std::vector<std::string> seen;
  for (int step = 0; step < 5; ++step) {
    // The first step of 0.1 s moves the samples to 0.1, 0.6, 1.1 and so on, clear of the moments
    // when the dots change.
    harness.StepSeconds(step == 0 ? 0.1 : 0.5);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{".  ", ".. ", "...", ".  ", ".. "}));

  // With the scale at zero, two more seconds must leave the last pattern standing.
  Engine::Time::SetScale(0);
  harness.StepSeconds(2);
  EXPECT_EQ(shown(), ".. ");
}

}  // namespace
}  // namespace Vessik::LoadingScene
