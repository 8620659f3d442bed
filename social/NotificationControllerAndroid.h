#pragma once
// The reminder notifications, all on one channel of the device's local
// notification service.
// - When it starts it registers the channel, logs the notification that opened the
//   application (if one did), then cancels every notification, shown and
//   scheduled.
// - Going to the background: an evening reminder with a random common
//   message at the next 21:00 local time (at 21:00:00 exactly, the one a day
//   later), with its two follow-ups.
// - Coming back: logs the opening notification, then cancels everything.
// - CreateNotification works with or without a started manager: the channel
//   is registered once per run, by whichever comes first.
#include <cstdint>
#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/DateTime.h"
#include "platform/services/NotificationService.h"

namespace Vessik::Notifications {

class NotificationControllerAndroid : public Core::Singleton<NotificationControllerAndroid> {
 public:
  static constexpr const char* ChannelId = "id_notif";
  static constexpr const char* SmallIcon = "icon_0";
  static constexpr std::int64_t EveningSecond = 75600;  // 21:00 in seconds since local midnight

  void OnStart() override;
  void OnPauseChanged(bool paused) override;

  // Schedules `title` and `text` `delayTime` whole seconds from now (local
  // time); `isRepeatable` adds two follow-ups with random common messages
  // one and two days later. There is no repeat interval.
  static void CreateNotification(const std::string& title, const std::string& text, std::int64_t delayTime,
                                 bool isRepeatable);
  // Seconds from `localNow` to the next 21:00 local time, a whole day at 21:00:00.
  static std::int64_t EveningReminderDelay(Engine::DateTime localNow);
  // Logs every notification that arrives while the game runs; nothing in the game calls it.
  static void RemoteNotificationReceived();
  // The channel's description: id "id_notif", name "Quorrel Channel".
  static Engine::Services::NotificationChannel Channel();

 private:
  static void RegisterChannelOnce();
  static void LogOpeningNotification();
  static void CancelEverything();
};

}  // namespace Vessik::Notifications
