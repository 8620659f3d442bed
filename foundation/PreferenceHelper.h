#pragma once
// Two facts kept in the preference store: when the player last left the
// game (the binary form of a local time, as decimal text) and whether any
// level was ever played (1 once set).
#include <string>

namespace Vessik::Core {

class PreferenceHelper {
 public:
  static constexpr const char* ExitTimeKey = "exit_time_from_game";
  static constexpr const char* PlayedAnyGameKey = "played_any_game";

  static PreferenceHelper& Instance();

  // The stored exit time, or now when none is stored.
  std::string GetExitTimeFromGame() const;
  void SetExitTimeFromGame();
  void SetPlayedAnyGame();
  bool IsPlayedAnyGame() const;
  // Deletes every preference of the application, not only these two.
  void ClearAll();
};

}  // namespace Vessik::Core
