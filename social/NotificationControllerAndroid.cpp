/*
 * Schedules local reminders when the game goes to the background and withdraws them when it starts
 * or comes back. Scheduling is static and keeps its one piece of memory, whether the channel is
 * registered, in a module of the running game, so it works without a manager. CreateNotification
 * registers the channel before it schedules anything.
 */
#include "social/NotificationControllerAndroid.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "social/NotificationContent.h"

namespace Vessik::Notifications {

using Engine::Log;
using Engine::Services::NotificationService;

namespace {
constexpr std::int64_t SecondsPerDay = 86400;

// What the run remembers of the channel, apart from any manager.
struct ChannelState : Engine::Object {
  bool registered = false;
  Engine::Connection received;
};
// The state belongs to the current game, so another game object begins with an unregistered
// channel.
ChannelState& State() { return Engine::Game::Current().Module<ChannelState>(); }

// No id is kept, so a single reminder cannot be withdrawn later; CancelEverything clears them
// together.
void Schedule(const std::string& title, const std::string& text, Engine::DateTime fireTime) {
  NotificationService::Current().Schedule({NotificationControllerAndroid::ChannelId, title, text, fireTime,
                                           NotificationControllerAndroid::SmallIcon, true, true});
}
}  // namespace

Engine::Services::NotificationChannel NotificationControllerAndroid::Channel() {
  return {ChannelId, "Quorrel Channel", "Generic notifications", 4, false, true, true, true, 1};
}

void NotificationControllerAndroid::RegisterChannelOnce() {
  auto& state = State();
  if (state.registered) return;
  // Set before the service is called, so registration is tried once a run even if that call fails.
  state.registered = true;
  NotificationService::Current().RegisterChannel(Channel());
  Log::Info("Channel created");
}

void NotificationControllerAndroid::OnStart() {
  RegisterChannelOnce();
  // The opening notification is read before the cancelling, so that clearing notifications cannot
  // affect what is logged.
  LogOpeningNotification();
  CancelEverything();
}

void NotificationControllerAndroid::OnPauseChanged(bool paused) {
  if (paused) {
    NotificationMessage message = NotificationContent::GetRandomCommonMessage();
    // Scheduling adds to what is already waiting. The cancelling on return keeps the reminders of
    // several pauses from piling up.
    CreateNotification(message.Title, message.Text, EveningReminderDelay(Engine::Clock::Now()), true);
    return;
  }
  LogOpeningNotification();
  Log::Info("Notification get last notifications");
  CancelEverything();
}

void NotificationControllerAndroid::CreateNotification(const std::string& title, const std::string& text,
                                                       std::int64_t delayTime, bool isRepeatable) {
  RegisterChannelOnce();
  Engine::DateTime fireTime = Engine::Clock::Now().AddSeconds(static_cast<double>(delayTime));
  if (isRepeatable) {
    // A repeatable call schedules three notifications in all. One due today at 21:00 is followed
    // by others at 21:00 tomorrow and the day after; each follow-up draws its own message, so
    // texts may repeat.
    for (int days = 1; days <= 2; ++days) {
      NotificationMessage followUp = NotificationContent::GetRandomCommonMessage();
      Schedule(followUp.Title, followUp.Text, fireTime.AddDays(days));
    }
  }
  Log::Info("Notification created");
  Schedule(title, text, fireTime);
  Log::Info("Notification send");
}

std::int64_t NotificationControllerAndroid::EveningReminderDelay(Engine::DateTime localNow) {
  // Fractions of a second are dropped, so the result lies between 1 and 86400. At 20:00:00 it is
  // 75600 - 72000 = 3600; at 22:00:00 it is 75600 + 86400 - 79200 = 82800, which is 23 hours.
  std::int64_t sinceMidnight = (localNow - localNow.Date()).ticks / Engine::TimeSpan::TicksPerSecond;
  return sinceMidnight < EveningSecond ? EveningSecond - sinceMidnight : EveningSecond + SecondsPerDay - sinceMidnight;
}

void NotificationControllerAndroid::RemoteNotificationReceived() {
  ChannelState& state = State();
  // The connection is stored in the run's state and not in a manager, so the subscription is not
  // tied to a manager's lifetime.
  state.received = NotificationService::Current().NotificationReceived.Subscribe(
      state, [](const Engine::Services::ReceivedNotification& notification) {
        Log::Info("Notification received : " + std::to_string(notification.id) + " Title: " + notification.title +
                  " Body: " + notification.text + " Channel: " + notification.channelId);
      });
}

void NotificationControllerAndroid::LogOpeningNotification() {
  if (auto opened = NotificationService::Current().LastRespondedNotification()) {
    Log::Info("Notification Receiver: {0} : {1} : {2}", opened->id, opened->channelId, opened->title);
  }
}

void NotificationControllerAndroid::CancelEverything() {
  auto& service = NotificationService::Current();
  service.CancelAllNotifications();
  service.CancelAllDisplayedNotifications();
  service.CancelAllScheduledNotifications();
}

}  // namespace Vessik::Notifications
