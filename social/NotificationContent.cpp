/*
 * Hands out reminder messages with the application's display name put in place of the mark. Every
 * access goes through Made, which fills the finished tables on first use and keeps them in the
 * asset beside the authored ones. The random getters choose a row from those finished tables and
 * return a copy.
 */
#include "social/NotificationContent.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/services/AppInfoService.h"

namespace Vessik::Notifications {

namespace {
std::string WithName(std::string text, const std::string& displayName) {
  const std::string mark = NotificationContent::DisplayNameMark;
  // The search goes on behind the inserted name, so a name that itself contained the mark could
  // not loop forever. In "Play {displayName}!" the mark is at 5; with a name of 7 characters the
  // next search starts at 12.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + displayName.size())) {
    text.replace(at, mark.size(), displayName);
  }
  return text;
}

std::vector<NotificationMessage> WithName(const std::vector<NotificationMessage>& table, const std::string& displayName) {
  std::vector<NotificationMessage> named;
  for (const auto& message : table) named.push_back({WithName(message.Title, displayName), WithName(message.Text, displayName)});
  return named;
}
}  // namespace

const NotificationContent::Tables& NotificationContent::Made() {
  auto& assets = Engine::Game::Current().Assets();
  auto* content = assets.Find<NotificationContent>(AssetName);
  if (!content) {
    Engine::Log::Error("No {} asset: reminders have no messages", AssetName);
    // An empty asset takes the missing one's place, so callers still get valid, empty tables and
    // later calls find it instead of logging again.
    content = &assets.Add<NotificationContent>(AssetName);
  }
  // The texts are filled in once; changes to the authored tables after this have no effect on the
  // messages.
  if (!content->made) {
    std::string displayName = Engine::Services::AppInfoService::Current().DisplayName();
    content->made = Tables{WithName(content->commonMessages, displayName), WithName(content->goldMessages, displayName),
                           WithName(content->lifeMessages, displayName)};
  }
  return *content->made;
}

const std::vector<NotificationMessage>& NotificationContent::CommonMessages() { return Made().common; }
const std::vector<NotificationMessage>& NotificationContent::GoldMessages() { return Made().gold; }
const std::vector<NotificationMessage>& NotificationContent::LifeMessages() { return Made().life; }

NotificationMessage NotificationContent::Pick(const std::vector<NotificationMessage>& table) {
  // An empty table gives a message with empty title and text, since there is no row to draw. The
  // upper bound below is exclusive: three rows give 0, 1 or 2.
  if (table.empty()) return {};
  return table[static_cast<std::size_t>(Engine::Random::RangeExclusive(0, static_cast<int>(table.size())))];
}

NotificationMessage NotificationContent::GetRandomCommonMessage() { return Pick(CommonMessages()); }
NotificationMessage NotificationContent::GetRandomGoldMessage() { return Pick(GoldMessages()); }
NotificationMessage NotificationContent::GetRandomLifeMessage() { return Pick(LifeMessages()); }

}  // namespace Vessik::Notifications
