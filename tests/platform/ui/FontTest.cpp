/*
 * Loads DejaVu Sans from disk and checks its glyph fields, its measures and what happens when the
 * file is damaged. The first test compares known glyphs with loose bounds. The second writes
 * damaged copies and accepts two outcomes: the copy loads and can be queried, or it is refused and
 * the game's default font stands in with one warning. Both tests stop early if the system font
 * cannot be read.
 */
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/ui/Fonts.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Widgets {
namespace {

namespace fs = std::filesystem;

const fs::path DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sets VESSIK_FONT for one scope.
class ScopedFontVariable {
 public:
  explicit ScopedFontVariable(const fs::path& path) { ::setenv(Fonts::PathVariable, path.c_str(), 1); }
  ~ScopedFontVariable() { ::unsetenv(Fonts::PathVariable); }
};

TEST(FontTest, GlyphFieldsAreBrightInsideTheOutlineAndDarkOutside) {
  std::string why;
  auto font = Font::Load(DejaVuSans, why);
  ASSERT_TRUE(font) << why;
  auto field = font->Field(U'l', 48, 5);
  ASSERT_GT(field.width, 10);
  ASSERT_EQ(field.pixels.size(), static_cast<std::size_t>(field.width * field.height));
  // Pixels run row by row, so this is the middle column of the middle row: a field 20 wide and 50
  // high would give 25 * 20 + 10 = 510.
  EXPECT_GT(field.pixels[(field.height / 2) * field.width + field.width / 2], 140);  // inside the stem
  EXPECT_LT(field.pixels[0], 100);                                                    // the margin's corner
  EXPECT_GT(field.top, 30.0f);
  EXPECT_TRUE(font->Field(U' ', 48, 5).pixels.empty());
  EXPECT_NEAR(font->LineHeight(100), 116.4f, 0.5f);
  EXPECT_GT(font->Advance(U'W', 40), font->Advance(U'i', 40));
}

TEST(FontTest, ADamagedFontIsRefusedOrReadSafelyAndDejaVuSansStandsInWithOneWarning) {
  std::string font = ReadBytes(DejaVuSans);
  ASSERT_GT(font.size(), 100000u);
  std::string flipped = font;
  // The first 12 bytes stay intact, so the damage starts after the file's opening header. With
  // more than 100000 bytes, at least 101 of them change.
  for (std::size_t i = 12; i < flipped.size(); i += 997) flipped[i] ^= 0x5a;  // tables and outlines alike
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& damaged : {Case{"empty", ""}, Case{"truncated", font.substr(0, 3000)},
                              Case{"bit-flipped", flipped}}) {
    Testing::TestGame test;
    fs::path file = test.dataFolder() / (std::string(damaged.name) + ".ttf");
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Font::Load opens the file.
    std::ofstream(file, std::ios::binary) << damaged.bytes;
    std::string why;
    if (auto loaded = Font::Load(file, why)) {
      for (char32_t codepoint : {U'A', U'g', U'0', U'€', U'\U0001F600'}) {
        loaded->Field(codepoint, 48, 5);
        loaded->Advance(codepoint, 20);
        loaded->Kerning(codepoint, U'A', 20);
      }
      continue;  // a font whose damage FreeType reads past is drawn, however it looks
    }
    // Set before the default font is asked for, and unset again before `test` is destroyed.
    ScopedFontVariable variable(file);
    auto standIn = test.game().Module<Fonts>().Default();
    ASSERT_TRUE(standIn) << damaged.name;
    EXPECT_EQ(standIn->Name(), "DejaVuSans") << damaged.name;
    EXPECT_EQ(test.logs().Count(LogLevel::Warning, file.string()), 1) << damaged.name;
    EXPECT_EQ(test.logs().Count(LogLevel::Error), 0) << damaged.name;
  }
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
