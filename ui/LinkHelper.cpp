/*
 * Finds links in a label with a regular expression and rebuilds the text with colour and link
 * markup around them, copying what lies between the matches unchanged.
 */
#include "ui/LinkHelper.h"

#include <regex>

#include <fmt/format.h>

namespace Vessik::Helpers {

namespace {
// A shortened link is 9 + 3 + 16 = 28 characters long, so 29 is the first length that shortening
// reduces.
constexpr std::size_t ShortenedFrom = 29;
constexpr std::size_t ShortHead = 9;
constexpr std::size_t ShortTail = 16;

const std::regex& LinkPattern() {
  // Built once, on the first call, and shared afterwards; icase lets the A-Z ranges match small
  // letters too.
  static const std::regex pattern(R"(((http://|https://|www\.)([A-Z0-9.-:]{1,})\.[0-9A-Z?;~&#=\-_\./]{2,}))",
                                  std::regex::ECMAScript | std::regex::icase);
  return pattern;
}

std::string Markup(std::string_view link, std::string_view shown) {
  return fmt::format("<#0076B6><link=\"{0}\">{1}</link></color>", link, shown);
}
}  // namespace

void LinkHelper::CheckLinks(Engine::Widgets::Text& label) {
  const std::string& text = label.text;
  std::string result;
  auto last = text.cbegin();
  // The iterators point into the label's own text, so it must stay unchanged until the loop and
  // the final append are done. Text that already carries this markup would have its addresses
  // matched and wrapped again.
  for (std::sregex_iterator match(text.cbegin(), text.cend(), LinkPattern()), end; match != end; ++match) {
    result.append(last, (*match)[0].first);
    result += FullLink((*match)[0].str());
    last = (*match)[0].second;
  }
  // Copies what follows the last match, or the whole text when there was none.
  result.append(last, text.cend());
  label.text = std::move(result);
}

std::string LinkHelper::FullLink(std::string_view link) { return Markup(link, link); }

std::string LinkHelper::ShortLink(std::string_view link) {
  if (link.size() < ShortenedFrom) return Markup(link, link);
  std::string shown = std::string(link.substr(0, ShortHead)) + "..." + std::string(link.substr(link.size() - ShortTail));
  return Markup(link, shown);
}

}  // namespace Vessik::Helpers
