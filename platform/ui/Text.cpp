/*
 * Lays out and measures a label's text. Runs gives coloured runs, Split decodes them into
 * paragraphs of words and spaces with kerned advances, and Wrap packs those pieces into lines.
 * Lines drives this chain and the preferred sizes are read from its result, so measuring and
 * drawing agree. Nothing is cached: each call lays the text out again.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Game.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

namespace {
// Decodes UTF-8; a malformed byte reads as U+FFFD.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte and
    // decoding resumes at the next.
    if (length == 0 || i + length > text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask strips the length bits: 0xC3 0xA9 leaves 3 from the first byte, then (3 << 6) |
    // 0x29 gives U+00E9.
    char32_t codepoint = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(codepoint);
    i += length;
  }
  return out;
}

// A stretch of a line that wrapping keeps together: a word (sprites included) or a run of spaces.
struct Piece {
  std::vector<Text::Glyph> glyphs;
  std::vector<float> advances;  // per glyph, kerning with the previous one included
  bool space = false;
  float Width() const {
    float sum = 0;
    for (float advance : advances) sum += advance;
    return sum;
  }
};

using Paragraph = std::vector<Piece>;

// The text's paragraphs (split at "\n") in pieces.
std::vector<Paragraph> Split(const std::vector<RichText::Run>& runs, const Font& font, float size) {
  // There is one paragraph from the start, so a text ending in "\n" has an empty last one and
  // gains an empty line.
  std::vector<Paragraph> out(1);
  char32_t previous = 0;
  for (const auto& run : runs) {
    if (run.sprite >= 0) {
      out.back().push_back({{{0, 0, run.color, run.sprite}}, {size}, false});
      previous = 0;
      continue;
    }
    for (char32_t c : Decode(run.text)) {
      if (c == U'\n') {
        out.emplace_back();
        previous = 0;
        continue;
      }
      bool space = c == U' ' || c == U'\t';
      auto& pieces = out.back();
      if (pieces.empty() || pieces.back().space != space) pieces.push_back({{}, {}, space});
      // The previous character carries over from run to run, so a colour change inside a word
      // keeps its kerning.
      float kerning = previous ? font.Kerning(previous, c, size) : 0;
      // x holds the kerning until the glyph is placed: it moves the glyph itself.
      pieces.back().glyphs.push_back({c, kerning, run.color, -1});
      // The advance includes the kerning too, so later glyphs shift as well: with an advance of 20
      // and kerning of -2 the next glyph starts 18 further on.
      pieces.back().advances.push_back(font.Advance(c, size) + kerning);
      previous = c;
    }
  }
  return out;
}

// The wrapped lines of one paragraph.
void Wrap(const Paragraph& pieces, float maxWidth, std::vector<Text::Line>& lines) {
  Text::Line current;
  float line = 0;     // up to the last word
  float pending = 0;  // spaces after it
  // Spaces after a word are held back until another word joins the line; otherwise they are
  // dropped and add nothing to its width.
  const Piece* pendingSpaces = nullptr;
  bool empty = true;
  bool wrapped = false;  // the line began at a wrap, where spaces vanish
  auto finish = [&](bool atWrap) {
    current.width = line;
    lines.push_back(std::move(current));
    current = {};
    line = pending = 0;
    pendingSpaces = nullptr;
    empty = true;
    wrapped = atWrap;
  };
  auto place = [&](const Piece& piece, std::size_t k, float x) {
    Text::Glyph glyph = piece.glyphs[k];
    glyph.x += x;
    current.glyphs.push_back(glyph);
  };
  auto placeAll = [&](const Piece& piece, float x) {
    for (std::size_t k = 0; k < piece.glyphs.size(); ++k) {
      place(piece, k, x);
      x += piece.advances[k];
    }
  };
  for (const auto& piece : pieces) {
    if (piece.space) {
      if (!empty) {
        pending += piece.Width();
        pendingSpaces = &piece;
      } else if (!wrapped) {
        placeAll(piece, line);
        line += piece.Width();  // an indent at the start of a paragraph takes room
      }
      continue;
    }
    float width = piece.Width();
    // With maxWidth 100, a line of 60, spaces of 10 and a word of 35 make 105, so the word opens a
    // new line.
    if (!empty && line + pending + width > maxWidth) finish(true);
    // A word too long for a whole line is cut between glyphs. The check on `empty` puts at least
    // one glyph on each line, so even a width of 0 comes to an end.
    if (empty && width > maxWidth) {
      for (std::size_t k = 0; k < piece.glyphs.size(); ++k) {
        if (!empty && line + piece.advances[k] > maxWidth) finish(true);
        place(piece, k, line);
        line += piece.advances[k];
        empty = false;
      }
      continue;
    }
    if (pendingSpaces) placeAll(*pendingSpaces, line);
    placeAll(piece, line + pending);
    line += pending + width;
    pending = 0;
    pendingSpaces = nullptr;
    empty = false;
  }
  // Runs for a paragraph without pieces as well, which is how a blank line keeps its height.
  finish(false);
}
}  // namespace

std::shared_ptr<const Font> Text::ResolvedFont() const {
  if (font) return font;
  return Game::Current().Module<Fonts>().Default();
}

std::vector<RichText::Run> Text::Runs() const {
  return richText ? RichText::Parse(text, color) : RichText::Plain(text, color);
}

std::vector<Text::Line> Text::Lines(float maxWidth) const {
  auto face = ResolvedFont();
  // Without this check an empty text would count as one empty line and have a height.
  if (!face || text.empty()) return {};
  float limit = wordWrap ? std::max(maxWidth, 0.0f) : std::numeric_limits<float>::infinity();
  std::vector<Line> lines;
  for (const auto& paragraph : Split(Runs(), *face, fontSize)) Wrap(paragraph, limit, lines);
  return lines;
}

float Text::LineHeight() const {
  auto face = ResolvedFont();
  return face ? face->LineHeight(fontSize) * lineSpacing : 0;
}

glm::vec2 Text::PreferredSize(float maxWidth) const {
  auto lines = Lines(maxWidth);
  if (lines.empty()) return {0, 0};
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  return {widest, static_cast<float>(lines.size()) * LineHeight()};
}

float Text::PreferredWidth() const { return PreferredSize(std::numeric_limits<float>::infinity()).x; }

float Text::PreferredHeight() const {
  auto* rect = Rectangle();
  // Without a rectangle nothing wraps, and only "\n" adds lines.
  float width = rect ? rect->size().x : std::numeric_limits<float>::infinity();
  return PreferredSize(width).y;
}

}  // namespace Vessik::Engine::Widgets
