#pragma once
// The title and text of one reminder notification.
#include <string>

#include <nlohmann/json.hpp>

namespace Vessik::Notifications {

struct NotificationMessage {
  std::string Title;
  std::string Text;
  bool operator==(const NotificationMessage&) const = default;
};

inline void from_json(const nlohmann::json& value, NotificationMessage& message) {
  message.Title = value.at("title").get<std::string>();
  message.Text = value.at("text").get<std::string>();
}

}  // namespace Vessik::Notifications
