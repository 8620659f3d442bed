#pragma once
// The reminder message tables, authored as texts: common reminders, free
// gold ready and lives full. "{displayName}" in a text stands for the
// application's display name, read from the platform once, when the tables
// are first used in a run. Each random pick gives every row the same chance.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "social/NotificationMessage.h"

namespace Vessik::Notifications {

class NotificationContent : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "NotificationContent";
  static constexpr const char* DisplayNameMark = "{displayName}";

  void ReadFields(Engine::AssetFields& fields) override {
    fields("commonMessages", commonMessages)("goldMessages", goldMessages)("lifeMessages", lifeMessages);
  }

  // The running game's tables, with the display name in place.
  static const std::vector<NotificationMessage>& CommonMessages();
  static const std::vector<NotificationMessage>& GoldMessages();
  static const std::vector<NotificationMessage>& LifeMessages();

  static NotificationMessage GetRandomCommonMessage();
  static NotificationMessage GetRandomGoldMessage();
  static NotificationMessage GetRandomLifeMessage();

 private:
  struct Tables {
    std::vector<NotificationMessage> common;
    std::vector<NotificationMessage> gold;
    std::vector<NotificationMessage> life;
  };
  static const Tables& Made();
  static NotificationMessage Pick(const std::vector<NotificationMessage>& table);

  std::vector<NotificationMessage> commonMessages;  // authored
  std::vector<NotificationMessage> goldMessages;    // authored
  std::vector<NotificationMessage> lifeMessages;    // authored
  std::optional<Tables> made;                       // on first use
};

}  // namespace Vessik::Notifications
