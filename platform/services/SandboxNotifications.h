#pragma once
// The notification service of desktop and headless runs. It keeps the
// channels and every notification in "notifications.json" in the data
// folder, human-readable and rewritten whole on every change, so a person
// can see what the game asked for; like a device, it keeps them across runs.
// A notification whose fire time (local wall time) has come counts as shown,
// in the tray; the others are scheduled. A damaged file (also a number out of
// range) is set aside as "notifications.json.damaged" with a warning and the
// schedule starts empty.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/services/NotificationService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxNotifications : public NotificationService {
 public:
  static constexpr const char* FileName = "notifications.json";

  struct Entry {
    int id;
    Notification notification;
  };

  explicit SandboxNotifications(Game& game);
  // Makes a sandbox the notification service of `game` (before anything asks for one).
  static SandboxNotifications& Install(Game& game);

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification) override;
  void CancelAllNotifications() override;
  void CancelAllDisplayedNotifications() override;
  void CancelAllScheduledNotifications() override;
  std::optional<ReceivedNotification> LastRespondedNotification() override { return respondedNotification; }

  const std::vector<NotificationChannel>& Channels() const { return channels; }
  std::vector<Entry> Scheduled() const;
  std::vector<Entry> Displayed() const;

  // What LastRespondedNotification answers: none here, unless a test says so.
  std::optional<ReceivedNotification> respondedNotification;

 private:
  bool IsDisplayed(const Entry& entry) const;
  void Read();
  void Write() const;

  std::filesystem::path path;  // empty: no data folder, nothing is kept
  bool durableWrites;
  std::vector<NotificationChannel> channels;
  std::vector<Entry> entries;
  std::int64_t nextId = 1;  // past the largest int once every id has been given
};

}  // namespace Vessik::Engine::Services
