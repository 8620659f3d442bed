/*
 * Holds notification channels and notifications in memory and mirrors them to a JSON file. The
 * constructor loads the file once; after that memory leads, and each change rewrites the file from
 * it. Whether a notification is displayed or scheduled is worked out from the clock when asked and
 * is not stored. The reading and writing code must agree on key names and on the time format,
 * since one run loads what an earlier one saved.
 */
#include "platform/services/SandboxNotifications.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/NumberMisfit.h"
#include "platform/services/SandboxFile.h"

namespace Vessik::Engine::Services {

using nlohmann::json;

namespace {
// Accepts exactly the text that ToIsoString gives back for the parsed time. The extra %c catches
// trailing characters: "2026-01-05T10:00:00Z" fills seven fields instead of six and is refused.
// Comparing the round trip then refuses what sscanf lets pass, such as a day that does not exist.
std::optional<DateTime> ParseLocalTime(const std::string& text) {
  int year, month, day, hour, minute, second;
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6) {
    return std::nullopt;
  }
  DateTime parsed = DateTime::FromParts(year, month, day, hour, minute, second, DateTimeKind::Local);
  if (parsed.ToIsoString() != text) return std::nullopt;  // 2026-02-30 and the like
  return parsed;
}

json ToJson(const NotificationChannel& channel) {
  return json{{"id", channel.id},
              {"name", channel.name},
              {"description", channel.description},
              {"importance", channel.importance},
              {"canBypassDoNotDisturb", channel.canBypassDoNotDisturb},
              {"canShowBadge", channel.canShowBadge},
              {"enableLights", channel.enableLights},
              {"enableVibration", channel.enableVibration},
              {"lockScreenVisibility", channel.lockScreenVisibility}};
}

// A whole-number member that fits an int; a missing one gives `fallback`.
int IntegerOf(const json& value, const char* member, int fallback) {
  auto it = value.find(member);
  if (it == value.end()) return fallback;
  if (!it->is_number()) throw std::runtime_error(fmt::format("'{}' is {}, not a number", member, it->dump()));
  // get<int> converts without a range check, so 3000000000 would silently become another number.
  // The exception makes Read treat the whole file as damaged instead.
  if (std::string misfit = NumberMisfit<int>(*it); !misfit.empty()) {
    throw std::runtime_error(fmt::format("'{}' {}", member, misfit));
  }
  return it->get<int>();
}

// Only "id" is required. The other members may be missing and then take the fallbacks here, with
// badges on by default, but a member of the wrong type throws and so rejects the file.
NotificationChannel ChannelFromJson(const json& value) {
  NotificationChannel channel;
  channel.id = value.at("id").get<std::string>();
  channel.name = value.value("name", "");
  channel.description = value.value("description", "");
  channel.importance = IntegerOf(value, "importance", channel.importance);
  channel.canBypassDoNotDisturb = value.value("canBypassDoNotDisturb", false);
  channel.canShowBadge = value.value("canShowBadge", true);
  channel.enableLights = value.value("enableLights", false);
  channel.enableVibration = value.value("enableVibration", false);
  channel.lockScreenVisibility = IntegerOf(value, "lockScreenVisibility", 0);
  return channel;
}
}  // namespace

// The path must be set before Read uses it. Without a data folder it stays empty, nothing is
// loaded, and the lists live in memory for this run.
SandboxNotifications::SandboxNotifications(Game& game) : durableWrites(game.Options().durableWrites) {
  if (game.Options().dataFolder.empty()) return;
  path = game.Options().dataFolder / FileName;
  Read();
}

SandboxNotifications& SandboxNotifications::Install(Game& game) {
  auto& installed = game.InstallModule<NotificationService>(std::make_unique<SandboxNotifications>(game));
  // The downcast relies on InstallModule returning the very object made in the line above.
  return static_cast<SandboxNotifications&>(installed);
}

// The id is the key: registering a known id replaces that channel in its place in the list, so no
// second channel with the same id is added.
void SandboxNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels.end()) {
    *same = channel;
  } else {
    channels.push_back(channel);
  }
  Write();
}

int SandboxNotifications::Schedule(const Notification& notification) {
  // nextId is 64 bits wide so that it can stand one past the largest int without overflowing. If
  // ids 1, 2 and 2147483647 are held when it gets there, the search stops at 3.
  if (nextId > std::numeric_limits<int>::max()) {
    // Every id up to the largest has been given: the lowest one no notification holds is free again.
    nextId = 1;
    while (std::any_of(entries.begin(), entries.end(), [this](const Entry& e) { return e.id == nextId; })) ++nextId;
  }
  int id = static_cast<int>(nextId++);
  entries.push_back(Entry{id, notification});
  Write();
  return id;
}

// nextId is left alone, so the next notification of this run does not start again at 1. A later
// run derives it from the file: with no notifications saved, it starts at 1.
void SandboxNotifications::CancelAllNotifications() {
  entries.clear();
  Write();
}

void SandboxNotifications::CancelAllDisplayedNotifications() {
  std::erase_if(entries, [this](const Entry& entry) { return IsDisplayed(entry); });
  Write();
}

void SandboxNotifications::CancelAllScheduledNotifications() {
  std::erase_if(entries, [this](const Entry& entry) { return !IsDisplayed(entry); });
  Write();
}

bool SandboxNotifications::IsDisplayed(const Entry& entry) const {
  // A fire time equal to now already counts as displayed. As the clock passes it, an entry changes
  // sides without any write to the file.
  return entry.notification.fireTime <= Clock::Now();
}

// Returns copies in the order of the list, as Displayed does; a result does not follow later
// changes or the passing of time.
std::vector<SandboxNotifications::Entry> SandboxNotifications::Scheduled() const {
  std::vector<Entry> found;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(found), [this](const Entry& e) { return !IsDisplayed(e); });
  return found;
}

std::vector<SandboxNotifications::Entry> SandboxNotifications::Displayed() const {
  std::vector<Entry> found;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(found), [this](const Entry& e) { return IsDisplayed(e); });
  return found;
}

void SandboxNotifications::Read() {
  try {
    std::optional<json> read = SandboxFile::Read(path);
    if (!read) return;
    const json& file = *read;
    for (const auto& channel : file.at("channels")) channels.push_back(ChannelFromJson(channel));
    for (const auto& item : file.at("notifications")) {
      Notification notification;
      notification.channelId = item.at("channel").get<std::string>();
      notification.title = item.at("title").get<std::string>();
      notification.text = item.at("text").get<std::string>();
      auto fireTime = ParseLocalTime(item.at("fireTime").get<std::string>());
      if (!fireTime) throw std::runtime_error("a fire time is not yyyy-MM-ddTHH:mm:ss");
      notification.fireTime = *fireTime;
      notification.smallIcon = item.value("smallIcon", "");
      notification.bigTextStyle = item.value("bigTextStyle", false);
      notification.showTimestamp = item.value("showTimestamp", false);
      // Checked apart from IntegerOf, whose fallback of 0 would make a missing id look like a bad
      // number in the warning.
      if (!item.contains("id")) throw std::runtime_error("a notification has no 'id'");
      int id = IntegerOf(item, "id", 0);
      if (id < 1) throw std::runtime_error(fmt::format("'id' is {}, not a positive number", id));
      entries.push_back(Entry{id, notification});
      // Keeps new ids above all loaded ones, whatever their order in the file: ids 7 and then 2
      // give 8 and then max(8, 3) = 8. The id is widened before adding 1 because the largest int
      // would overflow.
      nextId = std::max<std::int64_t>(nextId, std::int64_t{id} + 1);
    }
  } catch (const std::exception& failure) {
    auto aside = SandboxFile::SetAside(path);
    Log::Warning("The notification schedule {} can not be read ({}); it is set aside as {} and starts empty",
                 path.string(), failure.what(), aside.filename().string());
    // The failure may come halfway through the file, so entries already loaded are dropped too;
    // the schedule is taken whole or not at all.
    channels.clear();
    entries.clear();
    nextId = 1;
  }
}

void SandboxNotifications::Write() const {
  if (path.empty()) return;
  // Both arrays are created up front, so empty lists are saved as [] and Read, which requires both
  // keys, accepts the file.
  json file{{"channels", json::array()}, {"notifications", json::array()}};
  for (const auto& channel : channels) file["channels"].push_back(ToJson(channel));
  for (const auto& [id, notification] : entries) {
    file["notifications"].push_back(json{{"id", id},
                                         {"channel", notification.channelId},
                                         {"title", notification.title},
                                         {"text", notification.text},
                                         {"fireTime", notification.fireTime.ToIsoString()},
                                         {"smallIcon", notification.smallIcon},
                                         {"bigTextStyle", notification.bigTextStyle},
                                         {"showTimestamp", notification.showTimestamp}});
  }
  SandboxFile::Write(path, file, durableWrites, "notification schedule");
}

}  // namespace Vessik::Engine::Services
