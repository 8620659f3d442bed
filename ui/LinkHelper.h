#pragma once
// Turns the web links of a label's text into coloured, clickable links.
#include <string>
#include <string_view>

#include "platform/ui/Text.h"

namespace Vessik::Helpers {

struct LinkHelper {
  // Wraps every link of the label's text in FullLink, in one pass: a link
  // met twice, or inside a longer one, is wrapped once.
  static void CheckLinks(Engine::Widgets::Text& label);
  // The link coloured and clickable, shown whole.
  static std::string FullLink(std::string_view link);
  // As FullLink, but a link of 29 characters or more shows its first 9
  // characters, "..." and its last 16.
  static std::string ShortLink(std::string_view link);
};

}  // namespace Vessik::Helpers
