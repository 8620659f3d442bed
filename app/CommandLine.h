#pragma once
// The vessik command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vessik::App {

struct CommandLine {
  std::string edition = "tavolin";
  std::string dataDir;  // empty: the default data folder of the edition
  bool headless = false;
  bool fast = false;  // headless frames as fast as they can go, not one each 1/60 s
  std::optional<long> frames;  // stop after this many frames
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string screenshot;  // PNG written when the run ends; windowed runs only
  bool debugTools = false;  // the developers' board and level tools; no player meets them
  bool help = false;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // one line, set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();
// $XDG_DATA_HOME/vessik/<edition>, else ~/.local/share/vessik/<edition>.
std::string DefaultDataFolder(const std::string& edition);

}  // namespace Vessik::App
