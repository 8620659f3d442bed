/*
 * Measures strings with a real font and checks widths, wrapped heights, coloured runs and glyph
 * places against the font's metrics. The tests share one label of 300 × 100 at font size 40 and
 * change its text and options as they go, so a measurement depends on what was set last. The tests
 * of runs and lines check that the pieces meant for drawing agree with the measured sizes.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "WidgetFixture.h"

namespace Vessik::Engine::Widgets {
namespace {

class TextTest : public WidgetFixture {
 protected:
  Text& label = MakeRect("Label", nullptr, {0, 0}, {300, 100}).Owner().Add<Text>();

  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so the tests can use the font without checking
    // it again.
    ASSERT_TRUE(label.ResolvedFont()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    label.fontSize = 40;
  }
  // The text stays on the label afterwards, so a later PreferredWidth() measures the last string
  // given here.
  float Width(const std::string& text) {
    label.text = text;
    return label.PreferredWidth();
  }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
  float one = Width("A");
  float three = Width("AAA");
  float longer = Width("AAA wider");
  EXPECT_GT(one, 10.0f);
  // The factor is 2.5 and not 3, which leaves room for kerning between the letters.
  EXPECT_GT(three, one * 2.5f);
  EXPECT_GT(longer, three);
  EXPECT_FLOAT_EQ(Width(""), 0.0f);
}

TEST_F(TextTest, AnIndentTakesRoomButTrailingSpacesDoNot) {
  float word = Width("abc");
  EXPECT_GT(Width("   abc"), word + 10.0f);
  EXPECT_FLOAT_EQ(Width("abc   "), word);
}

TEST_F(TextTest, MeasuresWithTheFontsOwnMetrics) {
  auto font = label.ResolvedFont();
  EXPECT_NEAR(Width("i"), font->Advance(U'i', 40), 1e-4f);
  EXPECT_LT(Width("iiii"), Width("MMMM"));
  EXPECT_NEAR(Width("AV"), font->Advance(U'A', 40) + font->Advance(U'V', 40) + font->Kerning(U'A', U'V', 40), 1e-4f);
  label.fontSize = 80;
  // The label still holds AV from the line before. At size 80 both the advances and the kerning
  // must be twice those at 40.
  EXPECT_NEAR(label.PreferredWidth(), 2 * font->Advance(U'A', 40) + 2 * font->Advance(U'V', 40) +
                                          2 * font->Kerning(U'A', U'V', 40), 1e-3f);
}

TEST_F(TextTest, PreferredHeightCountsWrappedLines) {
  float line = label.ResolvedFont()->LineHeight(40);
  label.text = "one";
  EXPECT_NEAR(label.PreferredHeight(), line, 1e-3f);
  label.text = "one\ntwo";
  EXPECT_NEAR(label.PreferredHeight(), 2 * line, 1e-3f);
  label.text = "many words that can not fit in one line of three hundred";
  float wrapped = label.PreferredHeight();
  // The words wrap at the label's own width of 300, with a small allowance for rounding.
  EXPECT_GE(wrapped, 3 * line - 1e-3f);
  EXPECT_LE(label.PreferredSize(300).x, 300.0f);
  label.text += " and then some more";
  // The added words may fit on the last line, so the height need not grow, but it must not shrink.
  EXPECT_GT(label.PreferredHeight(), wrapped - 1e-3f);
  label.wordWrap = false;
  EXPECT_NEAR(label.PreferredHeight(), line, 1e-3f);
  label.lineSpacing = 1.5f;
  EXPECT_NEAR(label.PreferredHeight(), 1.5f * line, 1e-3f);
}

TEST_F(TextTest, WordLongerThanALineBreaksBetweenCharacters) {
  // There is no space to break at, so the lines must break inside the word; being higher than two
  // lines means at least three.
  label.text = std::string(40, 'W');
  glm::vec2 size = label.PreferredSize(300);
  EXPECT_LE(size.x, 300.0f);
  EXPECT_GT(size.y, 2 * label.ResolvedFont()->LineHeight(40));
}

TEST_F(TextTest, RichTextTagsTakeNoRoomButSpritesTakeAnEm) {
  float plain = Width("Level 5");
  EXPECT_NEAR(Width("<color=yellow>Level</color> 5"), plain, 1e-4f);
  // A sprite is as wide as the font size, here 40 pixels.
  EXPECT_NEAR(Width("<sprite=0>Level 5"), plain + 40, 1e-4f);
  // With rich text off the tags are measured as plain letters, which makes the string wider.
  label.richText = false;
  EXPECT_GT(Width("<color=yellow>Level</color> 5"), plain);
}

TEST_F(TextTest, RunsCarryTheTagColours) {
  label.text = "Do you like\n<color=#FFAA23>Palomir</color> ?";
  auto runs = label.Runs();
  // The line break does not split a run: the first holds everything up to the tag, the second the
  // tagged word and the third the rest.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "Palomir");
  EXPECT_EQ(runs[1].color, Color::FromBytes(255, 170, 35));
  EXPECT_EQ(runs[2].color, Color::White());
}

TEST_F(TextTest, LinesPlaceEachGlyphWhereTheMeasureDoes) {
  label.text = "one two three four five six seven\n<color=#FF0000>red</color> <sprite=1>end";
  auto font = label.ResolvedFont();
  auto lines = label.Lines(200);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_FLOAT_EQ(label.PreferredSize(200).y, lines.size() * label.LineHeight());
  float widest = 0;
  for (const auto& line : lines) {
    ASSERT_FALSE(line.glyphs.empty());
    EXPECT_FLOAT_EQ(line.glyphs.front().x, 0);  // a wrapped line starts at its first word, spaces gone
    EXPECT_NE(line.glyphs.front().codepoint, U' ');
    for (std::size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
    const auto& last = line.glyphs.back();
    // The width ends at the right edge of the last glyph, which for a sprite is 40 and otherwise
    // the font's advance.
    EXPECT_NEAR(last.x + (last.sprite >= 0 ? 40 : font->Advance(last.codepoint, 40)), line.width, 1e-3f);
    EXPECT_LE(line.width, 200.0f);
    widest = std::max(widest, line.width);
  }
  EXPECT_FLOAT_EQ(label.PreferredSize(200).x, widest);
  const auto& tail = lines.back().glyphs;
  EXPECT_EQ(tail.front().color, Color(1, 0, 0, 1));
  auto sprite = std::find_if(tail.begin(), tail.end(), [](const Text::Glyph& g) { return g.sprite == 1; });
  ASSERT_NE(sprite, tail.end());
  // The closing tag comes before the sprite, so the red must not reach it.
  EXPECT_EQ(sprite->color, Color::White());
  EXPECT_NEAR((sprite + 1)->x, sprite->x + 40, 1e-3f);
}

TEST_F(TextTest, MeasuresUnicodeText) {
  EXPECT_GT(Width("İğüşöç"), Width("i"));
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
