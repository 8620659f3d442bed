/*
 * Turns the argument list into a filled CommandLine or a one-line error, and works out the default
 * data folder. ParseCommandLine walks the arguments once, left to right, over a struct that starts
 * at its defaults, and the first bad argument ends the walk. Rules that join two options wait
 * until the walk is over, so the order of options does not matter to them. Nothing here prints or
 * exits; main acts on the result.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace Vessik::App {

namespace {
// True only if the whole text is one number that fits T: "12x" stops at the x and is refused, as
// are empty text, a leading space or plus sign, and, for an unsigned T, a minus sign.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// `text` in single quotes, control characters and backslashes escaped, so an
// error stays one line and shows what was typed.
std::string Quoted(const std::string& text) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string quoted = "'";
  // Unsigned, so bytes of 0x80 and up pass through as typed; as negative chars they would count as
  // below 0x20.
  for (unsigned char c : text) {
    if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      // Byte 0x1B gives digits 1 and 11, written \x1b.
      quoted += {'\\', 'x', Digits[c >> 4], Digits[c & 0x0F]};
    } else {
      quoted += static_cast<char>(c);
    }
  }
  return quoted + "'";
}
}  // namespace

std::string Usage() {
  return "usage: vessik [--edition quorrel|tavolin|palomir] [--data-dir DIR] [--headless [--fast]] [--frames N] "
         "[--seed N] [--screenshot FILE] [--debug-tools]\n"
         "  --edition     which game to play (default tavolin)\n"
         "  --data-dir    folder of the player's stored files\n"
         "  --headless    no window, silent: fixed 1/60 s frames, kept to real time\n"
         "  --fast        headless frames as fast as they can go\n"
         "  --frames N    exit after N frames\n"
         "  --seed N      seed of the game's random source\n"
         "  --screenshot  save the last frame as a PNG file when the run ends (windowed)\n"
         "  --debug-tools the developers' board checks and level tools beside the game scenes\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves i onto the value, so the loop's own ++i then steps past it. At the end of the list, i
    // and out stay as they were.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) return false;
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--help" || argument == "-h") {
      // The walk goes on, so a bad option after --help is still an error.
      options.help = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--fast") {
      options.fast = true;
    } else if (argument == "--debug-tools") {
      options.debugTools = true;
    } else if (argument == "--edition") {
      if (!value(text)) return fail("--edition needs a value");
      if (text != "quorrel" && text != "tavolin" && text != "palomir") {
        return fail("unknown edition " + Quoted(text) + " (quorrel, tavolin or palomir)");
      }
      options.edition = text;
    } else if (argument == "--data-dir") {
      if (!value(text) || text.empty()) return fail("--data-dir needs a folder");
      options.dataDir = text;
    } else if (argument == "--frames") {
      long frames = 0;
      // "-5" parses as a long, hence the sign check; 0 is accepted and runs no frames.
      if (!value(text) || !ParseNumber(text, frames) || frames < 0) return fail("--frames needs a whole number of 0 or more");
      options.frames = frames;
    } else if (argument == "--seed") {
      if (!value(text) || !ParseNumber(text, options.seed)) {
        return fail("--seed needs a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()));
      }
      // Tells --seed 0 from no seed at all, for which main draws a random one.
      options.seedGiven = true;
    } else if (argument == "--screenshot") {
      if (!value(text) || text.empty()) return fail("--screenshot needs a file name");
      options.screenshot = text;
    } else {
      return fail("unknown option " + Quoted(argument));
    }
  }
  if (options.fast && !options.headless) return fail("--fast goes with --headless: a window keeps real time");
  if (options.headless && !options.screenshot.empty()) {
    return fail("--screenshot needs the window, so it can not go with --headless");
  }
  return {options, ""};
}

std::string DefaultDataFolder(const std::string& edition) {
  // A variable set to nothing counts as unset. With neither variable, the path starts at "." and
  // so depends on the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vessik/" + edition;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/vessik/" + edition;
}

}  // namespace Vessik::App
