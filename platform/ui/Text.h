#pragma once
// A text label. Its preferred size is measured with the real metrics of its
// font (advances and kerning): the preferred width is its widest line
// unwrapped, the preferred height its line count at the current width (when
// it wraps) times the line height. Lines break at "\n" and, when wrapping,
// between words (a word longer than a line breaks between characters). With
// rich text on, colour and sprite tags (see RichText) take no room except a
// sprite's one em. Lines() gives the same layout glyph by glyph, for the
// renderer.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Font.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Alignment.h"

namespace Vessik::Engine::Widgets {

class Text : public Drawable {
 public:
  struct Glyph {
    char32_t codepoint = 0;
    float x = 0;      // where it is drawn from, after the start of its line (canvas units)
    Color color;
    int sprite = -1;  // the index of a <sprite=N> run, one em wide
  };
  struct Line {
    std::vector<Glyph> glyphs;  // spaces where a line wraps are left out
    float width = 0;            // without trailing spaces
  };

  float PreferredWidth() const;
  float PreferredHeight() const;
  // The size the text needs when its lines may be `maxWidth` wide.
  glm::vec2 PreferredSize(float maxWidth) const;
  // The text split into coloured runs, as the renderer draws it.
  std::vector<RichText::Run> Runs() const;
  // The lines as measured for a box `maxWidth` wide; none without a font.
  std::vector<Line> Lines(float maxWidth) const;
  // Baseline to baseline, canvas units; 0 without a font.
  float LineHeight() const;
  // The font in use: its own, else the game's default; null without any.
  std::shared_ptr<const Font> ResolvedFont() const;

  std::string text;                 // UTF-8
  std::shared_ptr<const Font> font;  // none: the game's default font
  float fontSize = 36;              // pixels per em, in canvas units
  Alignment alignment = Alignment::Center;
  bool wordWrap = true;
  bool richText = true;
  float lineSpacing = 1;  // times the font's line height
};

}  // namespace Vessik::Engine::Widgets
