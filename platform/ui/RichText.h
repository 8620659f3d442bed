#pragma once
// Rich-text tags of interface texts: <color=NAME> or <color=#RRGGBB[AA]>
// up to </color> (nested colours stack), and <sprite=N>, an inline picture
// one em wide. Anything else that looks like a tag is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace Vessik::Engine::Widgets {

class RichText {
 public:
  struct Run {
    std::string text;  // UTF-8; empty for a sprite
    Color color;
    int sprite = -1;   // the sprite index of a <sprite=N> run
  };

  // `text` split into runs of one colour, tags removed.
  static std::vector<Run> Parse(std::string_view text, Color baseColor);
  // `text` as one run, tags kept as written.
  static std::vector<Run> Plain(std::string_view text, Color baseColor);
};

}  // namespace Vessik::Engine::Widgets
