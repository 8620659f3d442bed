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
    if (length == 0 || i + length > text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t codepoint = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(codepoint);
    i += length;
  }
  return out;
}

// A stretch of a line that wrapping keeps together: a word (sprites included) or a run of spaces.
struct Piece {
  std::vector<float> advances;  // per character, kerning with the previous one included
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
  std::vector<Paragraph> out(1);
  char32_t previous = 0;
  for (const auto& run : runs) {
    if (run.sprite >= 0) {
      out.back().push_back({{size}, false});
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
      if (pieces.empty() || pieces.back().space != space) pieces.push_back({{}, space});
      float advance = font.Advance(c, size) + (previous ? font.Kerning(previous, c, size) : 0);
      pieces.back().advances.push_back(advance);
      previous = c;
    }
  }
  return out;
}

// Width of each wrapped line of one paragraph.
void Wrap(const Paragraph& pieces, float maxWidth, std::vector<float>& widths) {
  float line = 0;     // up to the last word
  float pending = 0;  // spaces after it
  bool empty = true;
  bool wrapped = false;  // the line began at a wrap, where spaces vanish
  auto finish = [&](bool atWrap) {
    widths.push_back(line);
    line = pending = 0;
    empty = true;
    wrapped = atWrap;
  };
  for (const auto& piece : pieces) {
    if (piece.space) {
      if (!empty) {
        pending += piece.Width();
      } else if (!wrapped) {
        line += piece.Width();  // an indent at the start of a paragraph takes room
      }
      continue;
    }
    float width = piece.Width();
    if (!empty && line + pending + width > maxWidth) finish(true);
    if (empty && width > maxWidth) {
      for (float advance : piece.advances) {
        if (!empty && line + advance > maxWidth) finish(true);
        line += advance;
        empty = false;
      }
      continue;
    }
    line += pending + width;
    pending = 0;
    empty = false;
  }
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

glm::vec2 Text::PreferredSize(float maxWidth) const {
  auto face = ResolvedFont();
  if (!face || text.empty()) return {0, 0};
  float limit = wordWrap ? std::max(maxWidth, 0.0f) : std::numeric_limits<float>::infinity();
  std::vector<float> widths;
  for (const auto& paragraph : Split(Runs(), *face, fontSize)) Wrap(paragraph, limit, widths);
  float widest = *std::max_element(widths.begin(), widths.end());
  return {widest, static_cast<float>(widths.size()) * face->LineHeight(fontSize) * lineSpacing};
}

float Text::PreferredWidth() const { return PreferredSize(std::numeric_limits<float>::infinity()).x; }

float Text::PreferredHeight() const {
  auto* rect = Rectangle();
  float width = rect ? rect->size().x : std::numeric_limits<float>::infinity();
  return PreferredSize(width).y;
}

}  // namespace Vessik::Engine::Widgets
