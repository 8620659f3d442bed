#pragma once
// Manager of the event table and sender of the level events. When it wakes
// it copies the authored rows (one per edition); the row of the user data's
// gameType answers every lookup.
//
// A lookup that fails (no row for the edition, no such key, or for
// GetEventValue a key without a value in the row) logs "Exception: " and the
// reason as an error and returns the key unchanged, so the event is still
// sent under the caller's name. The empty identifier is returned without a log.
//
// Level events number the level NNN from levelProgress.currentLevel with at
// least three digits (7 gives 007, 1000 gives 1000); below level 50 their
// names and identifiers come from the table, from 50 on the name is built and
// is its own identifier:
//   start     play_levelNNN (value 1), then progression start level_NNN
//   restart   restart_levelNNN (value 1)
//   complete  complete_levelNNN (value: the seconds left), then progression complete level_NNN
//   fail      fail_levelNNN:<parameter> (value: toy kinds left), then progression fail level_NNN
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Enums.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "foundation/analytics/EventKey.h"
#include "foundation/analytics/EventKeyTable.h"
#include "level/LevelProgress.h"

namespace Vessik::Analytics {

class EventKeyController : public Core::Singleton<EventKeyController> {
 public:
  void OnWake() override;

  // The event name of a key: the key itself.
  std::string GetEventName(std::string_view eventName) const;
  // The running edition's identifier of a key.
  std::string GetEventValue(std::string_view eventName) const;

  void SetLevelStartEvent();
  void SetLevelRestartEvent();
  void SetLevelCompleteEvent(int time);  // seconds left
  void SetLevelFailEvent(int toyCount, std::string_view parameterName);  // "time_is_up" or "filled_all_slots"

  Engine::ObjectRef<EventKeyTable> eventKeyTable;          // authored: the rows
  Engine::ObjectRef<Core::UserData> userData;              // authored: gameType selects the row
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // authored: numbers the level events

 private:
  struct LevelEvent {
    std::string number;  // NNN
    std::string name;
    std::string identifier;
  };
  // Throws with the reason when the key has no entry in the running row.
  const std::optional<std::string>& Entry(std::string_view eventName) const;
  std::optional<LevelEvent> MakeLevelEvent(std::string_view prefix) const;

  std::map<Enums::GameType, EventKey> eventsList;  // filled when it wakes
};

}  // namespace Vessik::Analytics
