/*
 * Checks the command line at two levels: ParseCommandLine is called directly for its options or
 * its error text, and the built app is run through the shell for its exit status. The tests expect
 * 0 for a run that ends or for help, 1 when there is no display for a window and 2 for bad
 * options. The app's path comes from VESSIK_APP, and the tests that start it skip when that is
 * unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/CommandLine.h"
#include "support/TestGame.h"

namespace Vessik::App {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  auto parsed = ParseCommandLine({"--edition", "quorrel", "--data-dir", "saves", "--frames", "120",
                                  "--seed", "9", "--screenshot", "shot.png"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->edition, "quorrel");
  EXPECT_EQ(parsed.options->dataDir, "saves");
  EXPECT_FALSE(parsed.options->headless);
  // Parsed on its own because --headless together with --screenshot is refused, as the next test
  // shows.
  EXPECT_TRUE(ParseCommandLine({"--headless"}).options->headless);
  EXPECT_EQ(parsed.options->frames, 120);
  EXPECT_EQ(parsed.options->seed, 9u);
  EXPECT_EQ(parsed.options->screenshot, "shot.png");
}

TEST(CommandLineTest, BadInputGivesOneLineErrors) {
  // The last list, --fast, fails for want of --headless; the seed test below shows the pair
  // accepted.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"--edition", "chess"},
                                                                     {"--edition", "chess\nsecond line"},
                                                                     {"--frames", "-3"},
                                                                     {"--frames", "12x"},
                                                                     {"--seed"},
                                                                     {"--fly"},
                                                                     {"--fly\r\x1b[2J\x7f"},
                                                                     {"--headless", "--screenshot", "shot.png"},
                                                                     {"--fast"}}) {
    auto parsed = ParseCommandLine(arguments);
    EXPECT_FALSE(parsed.options) << arguments.front();
    EXPECT_FALSE(parsed.error.empty());
    // The unsigned type matters: a plain char may be signed, and UTF-8 bytes above 0x7F would then
    // be negative and fail the 0x20 bound.
    for (unsigned char c : parsed.error) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << parsed.error;
  }
}

TEST(CommandLineTest, ASeedOutOfRangeIsToldTheSeedsRange) {
  // The largest unsigned 64-bit value, 2^64 - 1, has to pass. The loop below starts one above it,
  // then tries a number far too long and a negative one.
  EXPECT_EQ(ParseCommandLine({"--seed", "18446744073709551615"}).options->seed, 18446744073709551615u);
  for (const char* seed : {"18446744073709551616", "99999999999999999999999", "-1"}) {
    EXPECT_EQ(ParseCommandLine({"--seed", seed}).error, "--seed needs a whole number from 0 to 18446744073709551615")
        << seed;
  }
  EXPECT_TRUE(ParseCommandLine({"--headless", "--fast"}).options->fast);
}

TEST(CommandLineTest, QuotedArgumentsShowTheirControlCharactersEscaped) {
  // The backslash is doubled as well, so a typed backslash and n can not be mistaken for an
  // escaped line break.
  EXPECT_EQ(ParseCommandLine({"--edition", "a\nb\t\\c"}).error, "unknown edition 'a\\nb\\t\\\\c' (quorrel, tavolin or palomir)");
  EXPECT_EQ(ParseCommandLine({"--f\x1bly\x7f"}).error, "unknown option '--f\\x1bly\\x7f'");
  // Bytes above 0x7F are not escaped, so the accented letter comes through as it was typed.
  EXPECT_EQ(ParseCommandLine({"--édition"}).error, "unknown option '--édition'");
}

int RunApp(const std::string& arguments) {
  const char* app = std::getenv("VESSIK_APP");
  if (!app) return -1;
  int status = std::system((std::string(app) + " " + arguments + " >/dev/null 2>&1").c_str());
  // An end without an exit status gives -1 too, a value no test expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VessikAppTest, HeadlessRunExitsCleanlyAndBadOptionsExitWithTwo) {
  if (!std::getenv("VESSIK_APP")) GTEST_SKIP() << "VESSIK_APP is not set (ctest sets it)";
  auto folder = Testing::MakeTempFolder("vessik-app");
  EXPECT_EQ(RunApp("--headless --frames 30 --seed 3 --data-dir " + folder.string()), 0);
  EXPECT_EQ(RunApp("--help"), 0);
  EXPECT_EQ(RunApp("--edition chess"), 2);
  EXPECT_EQ(RunApp("--frames"), 2);
  std::filesystem::remove_all(folder);
}

// Runs the app with no display to open a window on; its standard error goes to `errors`.
int RunWithoutDisplay(const std::string& arguments, const std::filesystem::path& errors) {
  // SDL_VIDEODRIVER is dropped too, since a driver forced by it, such as dummy, could let a window
  // open without a display.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(std::getenv("VESSIK_APP")) +
                        " " + arguments + " >/dev/null 2>" + errors.string();
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VessikAppTest, HeadlessRunsNeedNoDisplayAndAWindowedOneSaysInOneLineThatThereIsNone) {
  if (!std::getenv("VESSIK_APP")) GTEST_SKIP() << "VESSIK_APP is not set (ctest sets it)";
  auto folder = Testing::MakeTempFolder("vessik-app");
  auto errors = folder / "errors.txt";
  // A headless run that opened a window would fail here, and one that
  // called OpenGL without a window would crash.
  EXPECT_EQ(RunWithoutDisplay("--headless --frames 120 --data-dir " + (folder / "data").string(), errors), 0);

  // The shell's 2> empties the file first, so the lines counted below are this run's alone.
  EXPECT_EQ(RunWithoutDisplay("--frames 5 --data-dir " + (folder / "data").string(), errors), 1);
  std::ifstream said(errors);
  std::vector<std::string> lines;
  for (std::string line; std::getline(said, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("vessik: no display", 0), 0u) << lines[0];
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Vessik::App
