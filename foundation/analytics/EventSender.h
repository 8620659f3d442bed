#pragma once
// The game's one road to analytics.
//
// To report something the player did, send its event key:
//   EventSender::Send("rew_coin");                 // design event rew_coin, value 1
//   EventSender::Send("fail_level012", 4, "time_is_up");  // fail_level012:time_is_up, value 4
// Send looks the key up in the running edition's event table
// (EventKeyController): a key missing from the table is logged as an error
// and still sent under its own name. Level events go through
// EventKeyController (SetLevelStartEvent and the others); advertisement
// events through AdAnalytics.
//
// SendEvent is the raw call under Send: one design event with a value, named
// `eventTokenKey`, or `eventTokenKey` + ":" + `parameterName` unless the
// parameter is exactly "count". The identifier and the attribution flag ride
// along unused. Sending is fire-and-forget; all of it runs on the main thread.
#include <string_view>

#include "foundation/Enums.h"

namespace Vessik::Analytics {

class EventSender {
 public:
  static void Send(std::string_view eventKey, float value = 1, std::string_view parameterName = "count");

  static void SendEvent(std::string_view eventTokenKey, std::string_view eventTokenValue, std::string_view parameterName,
                        float value, bool attribution);
  // Progression events with `eventTokenKey` as their one progression name.
  static void GALevelStart(std::string_view eventTokenKey);
  static void GALevelComplete(std::string_view eventTokenKey);
  static void GALevelFail(std::string_view eventTokenKey);

  // Application and loading milestones: a second channel that records nothing.
  static void LogMilestoneEvent(std::string_view eventTokenKey, float value, std::string_view parameterName) {}
  // Player properties: nothing records them.
  static void SetUserProperty(int rank) {}
  static void SetUserVariant(Enums::UserVariant userVariant) {}
};

}  // namespace Vessik::Analytics
