// The README tells a newcomer what the app takes and how to see its log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/CommandLine.h"

namespace Vessik::App {
namespace {

std::string Readme() {
  // The assets folder lies at the top of the source tree, beside the README.
  std::ifstream file(std::filesystem::path(VESSIK_ASSETS_DIR).parent_path() / "README.md");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ReadmeTest, TheReadmeNamesEveryOptionOfTheAppAndTheLogMarkerFile) {
  const std::string readme = Readme();
  ASSERT_FALSE(readme.empty());
  const std::string usage = Usage();
  const std::regex option(R"(--[a-z-]+)");
  for (std::sregex_iterator found(usage.begin(), usage.end(), option), end; found != end; ++found) {
    EXPECT_NE(readme.find(found->str()), std::string::npos) << found->str();
  }
  // The file whose presence in the data folder keeps the log on.
  EXPECT_NE(readme.find("`tarnwick_log`"), std::string::npos);
}

}  // namespace
}  // namespace Vessik::App
