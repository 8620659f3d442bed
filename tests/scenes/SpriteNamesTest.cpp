// Every picture the game names has a drawing, in every edition: the images
// of every scene of the table, the pictures components swap in, each
// power-up's icon and the inline sprites of texts. (An unknown name would be
// drawn as a plain rectangle.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/PowerUp.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PowerUpButtonController.h"
#include "ui/PowerUpChoicePopup.h"

namespace Vessik::Testing {
namespace {

// The parameter is the edition name, so the test body runs once for each value listed in the
// instantiation at the end.
class SpriteNamesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SpriteNamesTest, EveryNamedSpriteHasADrawing) {
  TestGameOptions options;
  options.edition = GetParam();
  options.startGame = true;
  TestGame harness(options);
  // The lookups below go through this pointer, so a null table must end the test here.
  auto* table = Engine::Render::SpriteDrawings::Current();
  ASSERT_TRUE(table);
  // Misses are gathered first and reported by one expectation at the end, so a single run shows
  // them all, sorted and without repeats.
  std::set<std::string> missing;
  // A null sprite is passed over: a component without a picture is fine, and only a name the table
  // cannot find counts as a miss.
  auto check = [&](const std::string& where, const std::shared_ptr<const Engine::Widgets::Sprite>& sprite) {
    if (sprite && !table->Find(sprite->name)) missing.insert(where + ": '" + sprite->name + "'");
  };

  auto& scenes = harness.game().Scenes();
  for (int index = 0; index < scenes.TableSize(); ++index) {
    // Each scene is examined right after its own load, so nothing here relies on an earlier scene
    // staying loaded.
    Engine::Scene* scene = scenes.Load(index);
    ASSERT_TRUE(scene) << scenes.NameOf(index);
    for (const auto& object : scene->Objects()) {
      std::string where = scene->Name() + "/" + object->Name();
      for (auto* image : object->GetAll<Engine::Widgets::Image>()) check(where, image->sprite);
      for (auto* button : object->GetAll<UI::ButtonWithJumpAnimation>()) check(where, button->notInteractableSprite);
      for (auto* button : object->GetAll<UI::PowerUpButtonController>()) check(where, button->lockedIcon);
      for (auto* popup : object->GetAll<UI::PowerUpChoicePopup>()) {
        check(where, popup->buttonPressedSprite);
        check(where, popup->buttonUnpressedSprite);
      }
    }
  }
  // Power-ups give their sprite as a plain name and not as a Sprite object, so they are looked up
  // directly instead of through check.
  for (auto* powerUp : harness.game().Assets().FindAll<Economy::PowerUp>()) {
    if (!table->Find(powerUp->Sprite())) missing.insert(powerUp->Name() + ": '" + powerUp->Sprite() + "'");
  }
  // Without this the loop above would pass with nothing checked if no power-ups had been loaded.
  EXPECT_GE(harness.game().Assets().FindAll<Economy::PowerUp>().size(), 4u);
  // Inline sprites are numbered from 0 and the loop stops at the first index that yields null; a
  // miss at index 2 is listed as "<sprite=2>".
  for (int index = 0; table->InlineSprite(index); ++index) {
    if (!table->Find(*table->InlineSprite(index))) missing.insert("<sprite=" + std::to_string(index) + ">");
  }

  std::string list;
  for (const auto& entry : missing) list += "\n  " + entry;
  EXPECT_TRUE(missing.empty()) << "sprite names without a drawing:" << list;
}

// A picture is a drawing: an image with no sprite is only a plain fill that
// stretches over its parent (a backdrop, a dimmed screen, an overlay).
TEST_P(SpriteNamesTest, EveryImageBesidesAStretchedFillShowsADrawing) {
  TestGameOptions options;
  options.edition = GetParam();
  options.startGame = true;
  TestGame harness(options);
  std::set<std::string> bare;
  auto& scenes = harness.game().Scenes();
  for (int index = 0; index < scenes.TableSize(); ++index) {
    Engine::Scene* scene = scenes.Load(index);
    ASSERT_TRUE(scene) << scenes.NameOf(index);
    for (const auto& object : scene->Objects()) {
      for (auto* image : object->GetAll<Engine::Widgets::Image>()) {
        auto* rect = image->Rectangle();
        bool stretched = rect && rect->AnchorMin() == glm::vec2(0) && rect->AnchorMax() == glm::vec2(1);
        if (!image->sprite && !stretched) bare.insert(scene->Name() + "/" + object->Name());
      }
    }
  }
  std::string list;
  for (const auto& entry : bare) list += "\n  " + entry;
  EXPECT_TRUE(bare.empty()) << "images drawn as plain rectangles:" << list;
}

// The lambda uses the edition as the case's suffix, so a failure reads ".../tavolin" and not
// ".../1".
INSTANTIATE_TEST_SUITE_P(Editions, SpriteNamesTest, ::testing::Values("quorrel", "tavolin", "palomir"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Vessik::Testing
