#pragma once
// The device's local notification service: channels, notifications
// scheduled for a local wall time, and the tray of those already shown.
// The running game's service is the installed module (a test may install
// its own), else the sandbox, made on first use.
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::Engine::Services {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;            // 4: high
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // 1: public, the whole content on the lock screen
  bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  DateTime fireTime;             // local wall time
  std::string smallIcon;         // a resource of the application package
  bool bigTextStyle = false;     // the whole text, not one line
  bool showTimestamp = false;
};

// A notification the player saw or opened.
struct ReceivedNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Registering a channel again replaces it.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id.
  virtual int Schedule(const Notification& notification) = 0;
  virtual void CancelAllNotifications() = 0;           // shown and scheduled
  virtual void CancelAllDisplayedNotifications() = 0;  // the tray
  virtual void CancelAllScheduledNotifications() = 0;  // those yet to fire
  // The notification whose tap opened the application, if one did.
  virtual std::optional<ReceivedNotification> LastRespondedNotification() = 0;

  // A notification that arrived while the game runs.
  Event<const ReceivedNotification&> NotificationReceived;

  static NotificationService& Current();
};

}  // namespace Vessik::Engine::Services
