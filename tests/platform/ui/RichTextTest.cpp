/*
 * Parses marked-up strings and checks the runs that come back, each with its text, colour or
 * sprite. Well-formed colour and sprite tags vanish from the text, while whatever is not accepted
 * as a tag stays in it letter for letter.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace Vessik::Engine::Widgets {
namespace {

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
  auto runs = RichText::Parse("<color=yellow>12</color> toys are <color=#00FF0080>ready</color>.", Color::Black());
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "12");
  EXPECT_EQ(runs[0].color, Color(1, 1, 0, 1));
  EXPECT_EQ(runs[1].text, " toys are ");
  EXPECT_EQ(runs[1].color, Color::Black());
  EXPECT_EQ(runs[2].color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_EQ(runs[3].text, ".");
}

TEST(RichTextTest, NestedColoursStackAndSpritesStandAlone) {
  auto runs = RichText::Parse("<color=red>a<color=cyan>b</color>c</color><sprite=3>", Color::White());
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].color, Color(0, 1, 1, 1));
  // Closing the inner tag returns to the colour around it, so c is red again and not the white
  // passed in.
  EXPECT_EQ(runs[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(runs[3].sprite, 3);
}

TEST(RichTextTest, AStrayOpeningBracketIsTextAndATagAfterItStillApplies) {
  auto runs = RichText::Parse("a < b <color=red>c</color> <d", Color::White());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "a < b ");
  EXPECT_EQ(runs[1].text, "c");
  EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(runs[2].text, " <d");
}

TEST(RichTextTest, AnythingElseStaysText) {
  // The digits in #-1-1-1 are six characters long, so a check of length alone would let a number
  // parser read them as signed pairs.
  for (const char* text : {"a <b>bold</b> move", "x < y > z", "<color=nocolour>a", "<color=#-1-1-1>a", "</color>", "<sprite=-1>", "<open"}) {
    auto runs = RichText::Parse(text, Color::White());
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0].text, text);
  }
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
