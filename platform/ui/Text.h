#pragma once
// A text label. Its preferred size is measured with the real metrics of its
// font (advances and kerning): the preferred width is its widest line
// unwrapped, the preferred height its line count at the current width (when
// it wraps) times the line height. Lines break at "\n" and, when wrapping,
// between words (a word longer than a line breaks between characters). With
// rich text on, colour and sprite tags (see RichText) take no room except a
// sprite's one em.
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
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The size the text needs when its lines may be `maxWidth` wide.
  glm::vec2 PreferredSize(float maxWidth) const;
  // The text split into coloured runs, as the renderer draws it.
  std::vector<RichText::Run> Runs() const;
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
