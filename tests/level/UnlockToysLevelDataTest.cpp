/*
 * Checks how the next-toy bar follows the player's level. A table drives BarValueFor directly,
 * then a fixture wires a popup, a bar controller and UnlockToysLevelData together and steps frames
 * to watch OpenToysControl set the text, fill and visibility. The last part builds toy lists on a
 * spawner and checks which unlock levels each edition draws from them. In the fixture tests the
 * current level has to be set before OpenToysControl, because the bar's value follows from it.
 */
#include "level/UnlockToysLevelData.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../ui/PopupFixture.h"
#include "board/ToyMetadata.h"
#include "board/ToySpawner.h"
#include "foundation/UserData.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"
#include "ui/NewToysOpenedController.h"

namespace Vessik::Levels {
namespace {

// An empty bar means that no value applies and the bar has nothing to show, which is different
// from a bar at 0.
struct BarCase {
  std::vector<std::int32_t> levels;
  std::int32_t level;
  std::optional<float> bar;
};

// The value is the share of the gap between two unlock levels that has been covered: level 7 in
// {5, 10} gives (7 - 5) / (10 - 5) = 0.4. Reaching an unlock level completes its gap, so level 5
// gives 1 and not 0. Level 2 stands apart: it gives 0.5 in {1, 5, 10} and {1, 4}, where the ratio
// would be 0.25 and 0.33. Level 3 below a first unlock level of 5, a level past the last one and
// an empty list give no value.
TEST(UnlockToysLevelDataBarTest, TheBarShowsTheWayFromTheLastUnlockLevelToTheNext) {
  const std::vector<BarCase> cases = {
      {{5, 10}, 7, 0.4f},       {{1, 5, 10}, 10, 1.0f},  {{1, 5, 10}, 11, std::nullopt},
      {{1, 5, 10}, 3, 0.5f},    {{1, 5, 10}, 2, 0.5f},   {{5, 10}, 5, 1.0f},
      {{5, 10}, 9, 0.8f},       {{5, 10}, 3, std::nullopt}, {{}, 7, std::nullopt},
      {{1, 4}, 2, 0.5f},        {{1, 3, 4}, 4, 1.0f},
  };
  for (const auto& c : cases) {
    auto bar = UnlockToysLevelData::BarValueFor(c.levels, c.level);
    // The assertion ends the test on a mismatch, so once bar holds a value below, c.bar holds one
    // too and can be dereferenced.
    ASSERT_EQ(bar.has_value(), c.bar.has_value()) << "level " << c.level;
    if (bar) {
      EXPECT_NEAR(*bar, *c.bar, 1e-6) << "level " << c.level;
    }
  }
}

// The claim popup with its next-toy bar, found through the popup manager.
class UnlockToysLevelDataTest : public UI::PopupFixture {
 protected:
  UnlockToysLevelDataTest() {
    AddSettings();
    progress = &game.game().Assets().Add<LevelProgress>("LevelProgress");
    // The hold lives until the constructor returns, so it spans the wiring of every reference
    // below.
    Engine::World::WakeHold hold(game.game().Objects());
    auto& popup = MakePopup("ClaimStarPopup", Key("ClaimStarPopup"));
    MakePopup("OldClaimStarPopup", Key("OldClaimStarPopup"));
    UI::RectTransform& barRoot = MakeRect("NextToyBar", popup.panel.Get(), {400, 40});
    // The finished look sits beside the bar under the panel, not inside it, so it can show while
    // the bar is inactive. The label is a child of the bar and disappears with it.
    UI::RectTransform& finish = MakeRect("NextToyBarFinish", popup.panel.Get(), {400, 40});
    UI::RectTransform& label = MakeRect("NextToyPercent", &barRoot, {100, 40});
    bar = &barRoot.Owner().Add<UI::NewToysOpenedController>();
    bar->fill = &barRoot.Owner().Add<UI::Image>();
    bar->fill->SetFillAmount(0);
    bar->bar = &barRoot.Owner();
    bar->barFinish = &finish.Owner();
    bar->percentText = &label.Owner().Add<Engine::Widgets::Text>();
    data = &Engine::SceneObject::Create("UnlockToysLevelData").Add<UnlockToysLevelData>();
    data->openToysLevel = {5, 10};
    data->levelProgress = progress;
    data->claimStarPopup = popup.popup;
    data->claimStarPopupOld = &Key("UnusedOld");
  }
  LevelProgress* progress = nullptr;
  UI::NewToysOpenedController* bar = nullptr;
  UnlockToysLevelData* data = nullptr;
};

TEST_F(UnlockToysLevelDataTest, LevelSevenFillsTheBarToFortyPercentAfterASecond) {
  progress->SetCurrentLevel(7);
  game.StepFrames(1);
  // With the time scale at 0 the fill still has to move, so the animation must run on unscaled
  // time.
  Engine::Time::SetScale(0);
  data->OpenToysControl();
  EXPECT_EQ(bar->percentText->text, "40%");
  EXPECT_TRUE(bar->bar->IsActiveSelf());
  EXPECT_FALSE(bar->barFinish->IsActiveSelf());
  game.StepSeconds(1.0);
  // The text is right at once, but the fill waits about a second before it moves. The tolerance of
  // 0.02 leaves room for a first small step at the boundary.
  EXPECT_NEAR(bar->fill->FillAmount(), 0, 0.02f);
  game.StepSeconds(1.1);
  EXPECT_NEAR(bar->fill->FillAmount(), 0.4f, 1e-4);
}

TEST_F(UnlockToysLevelDataTest, EveryWinAnimatesAndAFullBarStartsAgain) {
  progress->SetCurrentLevel(10);
  game.StepFrames(1);
  data->OpenToysControl();
  game.StepSeconds(2.2);
  EXPECT_FLOAT_EQ(bar->fill->FillAmount(), 1);
  EXPECT_EQ(bar->percentText->text, "100%");
  // Level 2 lies below the first unlock level of 5 and still ends at 0.5. The second call must put
  // the full bar back to 0 before any frame runs, or the new animation would start from 1.
  progress->SetCurrentLevel(2);
  data->OpenToysControl();
  EXPECT_FLOAT_EQ(bar->fill->FillAmount(), 0);
  game.StepSeconds(2.2);
  EXPECT_NEAR(bar->fill->FillAmount(), 0.5f, 1e-4);
}

TEST_F(UnlockToysLevelDataTest, PastTheLastUnlockLevelTheFinishedLookShows) {
  progress->SetCurrentLevel(11);
  game.StepFrames(1);
  data->OpenToysControl();
  EXPECT_FALSE(bar->bar->IsActiveSelf());
  EXPECT_TRUE(bar->barFinish->IsActiveSelf());
}

}  // namespace
}  // namespace Vessik::Levels

namespace Vessik::Levels {
namespace {

struct UnlockListCase {
  int edition;
  std::vector<std::int32_t> levels;
};

// The unlock levels come from the edition's catalogue list, once, distinct and sorted.
TEST(UnlockToysLevelDataListTest, EachEditionReadsItsOwnListAndLevels) {
  Testing::TestGame harness;
  auto& assets = harness.game().Assets();
  // Makes a toy with separate values for its ordinary and its Palomir unlock level, so a case can
  // tell which of the two was read.
  auto kind = [&](const char* name, int level, int palomirLevel) {
    auto& metadata = assets.Add<Toys::ToyMetadata>(name);
    metadata.SetLevel(level);
    metadata.SetUnlockLevelPalomir(palomirLevel);
    return Engine::ObjectRef<Toys::ToyMetadata>(&metadata);
  };
  auto& holder = Engine::SceneObject::Create("ToySpawner");
  holder.SetActive(false);  // only its lists are read
  auto& spawner = holder.Add<Toys::ToySpawner>();
  // The toys' levels 9, 3, 9 reduce to {3, 9}. The food's levels are 12, 1, 6, 6 and its Palomir
  // levels 6, 1, 12, 12, and both reduce to {1, 6, 12}.
  spawner.unbreakableToys = {kind("Duck", 9, 0), kind("Drum", 3, 0), kind("Kite", 9, 0)};
  spawner.fastFoodObjects = {kind("Bun", 12, 6), kind("Pie", 1, 1), kind("Tea", 6, 12), kind("Jam", 6, 12)};
  const std::vector<UnlockListCase> cases = {
      {0, {3, 9}},       // Quorrel: the toys' levels
      {1, {1, 6, 12}},   // Tavolin: the food's levels
      {2, {1, 6, 12}},   // Palomir: the food's Palomir unlock levels
  };
  for (const auto& c : cases) {
    auto& userData = assets.Add<Core::UserData>("UserData" + std::to_string(c.edition), {{"gameType", c.edition}});
    auto& data = Engine::SceneObject::Create("UnlockToysLevelData").Add<UnlockToysLevelData>();
    data.toySpawner = &spawner;
    data.userData = &userData;
    // The list is filled during this frame, without a call to SetSlots from the test, so both
    // references must be set before it.
    harness.StepFrames(1);
    EXPECT_EQ(data.openToysLevel, c.levels) << "edition " << c.edition;
  }
  auto& other = assets.Add<Core::UserData>("UserData3", {{"gameType", 3}});
  auto& data = Engine::SceneObject::Create("UnlockToysLevelData").Add<UnlockToysLevelData>();
  data.toySpawner = &spawner;
  data.userData = &other;
  // Edition 3 has no list. SetSlots is called directly, with no frame stepped, so the exception
  // reaches this check.
  EXPECT_THROW(data.SetSlots(), std::out_of_range);
}

}  // namespace
}  // namespace Vessik::Levels
