/*
 * Compares the markup that LinkHelper builds with text assembled by hand. Single links are checked
 * in full and shortened form, then whole label texts in which links are found and replaced in
 * place.
 */
#include "ui/LinkHelper.h"

#include <gtest/gtest.h>

namespace Vessik::Helpers {
namespace {

std::string Wrapped(const std::string& link) { return "<#0076B6><link=\"" + link + "\">" + link + "</link></color>"; }

TEST(LinkHelperTest, FullLinkShowsTheWholeLinkColouredAndClickable) {
  EXPECT_EQ(LinkHelper::FullLink("https://a.example/x"), Wrapped("https://a.example/x"));
}

TEST(LinkHelperTest, ShortLinkShortensFromTwentyNineCharacters) {
  const std::string shortLink = "https://www.a.example/abcdef";        // 28 characters
  const std::string longLink = "https://www.a.example/abcdefg";        // 29
  ASSERT_EQ(shortLink.size(), 28u);
  EXPECT_EQ(LinkHelper::ShortLink(shortLink), Wrapped(shortLink));
  // The visible text keeps the first 9 and the last 16 characters around three dots, 28 in all,
  // while the link target stays complete.
  EXPECT_EQ(LinkHelper::ShortLink(longLink),
            "<#0076B6><link=\"" + longLink + "\">https://w....example/abcdefg</link></color>");
}

TEST(LinkHelperTest, CheckLinksWrapsEachLinkOnceWhereverItAppears) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::string privacy = "https://www.vessik.example/privacy";
  const std::string site = "www.vessik.example";
  // The site is also part of the privacy link, so replacing it everywhere would wrap that link
  // twice. Links are recognised in capitals too and keep their spelling.
  const Case cases[] = {
      {"No links here.", "No links here."},
      {"Read " + privacy + " now.", "Read " + Wrapped(privacy) + " now."},
      {"Twice: " + privacy + " and " + privacy, "Twice: " + Wrapped(privacy) + " and " + Wrapped(privacy)},
      {"Inside: " + site + " and " + privacy, "Inside: " + Wrapped(site) + " and " + Wrapped(privacy)},
      {"CASE: HTTP://A.EXAMPLE/Z", "CASE: " + Wrapped("HTTP://A.EXAMPLE/Z")},
  };
  for (const auto& [text, expected] : cases) {
    Engine::Widgets::Text label;
    label.text = text;
    LinkHelper::CheckLinks(label);
    EXPECT_EQ(label.text, expected) << text;
  }
}

}  // namespace
}  // namespace Vessik::Helpers
