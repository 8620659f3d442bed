/*
 * Checks that a table of named drawings loads entry by entry, so that one bad drawing costs only
 * itself and one error. It then follows a good entry to its sprite, and looks up inline sprites by
 * index.
 */
#include "platform/render/SpriteDrawings.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace Vessik::Engine::Render {
namespace {

TEST(SpriteDrawingsTest, ReadsTheGoodDrawingsAndLeavesOutTheBadOnesWithAnError) {
  Testing::TestGame harness;
  auto& table = harness.game().Assets().Add<SpriteDrawings>(SpriteDrawings::AssetName, nlohmann::json::parse(R"({
    "drawings": {
      "panel": {"size": [96, 64], "border": [30, 20, 30, 20], "shapes": [{"shape": "box", "box": [0, 0, 96, 64]}]},
      "broken": {"size": [10, 10], "shapes": [{"shape": "blob"}]}},
    "inlineSprites": ["panel"]})"));
  EXPECT_EQ(SpriteDrawings::Current(), &table);
  EXPECT_TRUE(table.Find("panel"));
  EXPECT_FALSE(table.Find("broken"));
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "'broken'"), 1);

  auto sprite = table.SpriteNamed("panel");
  EXPECT_EQ(sprite->size, glm::vec2(96, 64));
  EXPECT_EQ(sprite->border, glm::vec4(30, 20, 30, 20));
  EXPECT_EQ(table.SpriteNamed("panel"), sprite);  // shared
  // An unknown name still gives a sprite, with that name and no size, so a caller gets no null
  // here.
  auto unknown = table.SpriteNamed("nothing");
  EXPECT_EQ(unknown->name, "nothing");
  EXPECT_EQ(unknown->size, glm::vec2(0));

  // ASSERT stops the test before the next line dereferences an empty result. The list has one
  // entry, so 1 is just past its end.
  ASSERT_TRUE(table.InlineSprite(0));
  EXPECT_EQ(*table.InlineSprite(0), "panel");
  EXPECT_FALSE(table.InlineSprite(1));
  EXPECT_FALSE(table.InlineSprite(-1));
}

}  // namespace
}  // namespace Vessik::Engine::Render
