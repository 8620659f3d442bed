/*
 * Resolves event keys against the running edition's row and builds the level events from the
 * current level number. Entry does the lookup and throws on a miss; the two public getters catch
 * that and fall back to the key. MakeLevelEvent joins prefix and number, and the level methods
 * pass its result to EventSender. Rows arrive only on waking, so an earlier lookup finds none.
 */
#include "foundation/analytics/EventKeyController.h"

#include <stdexcept>

#include "foundation/analytics/EventSender.h"

namespace Vessik::Analytics {

namespace {
constexpr int FirstLevelBuiltDirectly = 50;
}

void EventKeyController::OnWake() {
  Singleton::OnWake();
  if (!eventKeyTable) {
    Engine::Log::Error("EventKeyController has no event table; every event key will be reported missing");
    return;
  }
  // A full copy: later changes to the asset's rows do not reach the lookups.
  eventsList = eventKeyTable->rows;
}

const std::optional<std::string>& EventKeyController::Entry(std::string_view eventName) const {
  if (!userData) throw std::runtime_error("no user data selects the edition's row");
  auto row = eventsList.find(userData->GameType());
  if (row == eventsList.end()) {
    throw std::out_of_range(fmt::format("no event row for the edition {}", static_cast<int>(userData->GameType())));
  }
  const auto* entry = row->second.Find(eventName);
  if (!entry) throw std::out_of_range("no event key named " + std::string(eventName));
  return *entry;
}

std::string EventKeyController::GetEventName(std::string_view eventName) const {
  try {
    // The result is dropped; the call is made for the exception that a missing row or key raises.
    // A key that merely has no value passes here and is caught in GetEventValue alone.
    Entry(eventName);
  } catch (const std::exception& failure) {
    Engine::Log::Error("Exception: {}", failure.what());
  }
  return std::string(eventName);
}

std::string EventKeyController::GetEventValue(std::string_view eventName) const {
  try {
    const auto& entry = Entry(eventName);
    // Thrown inside the try block so that a missing value takes the same log and fallback path as
    // a missing key.
    if (!entry) throw std::runtime_error("the event key " + std::string(eventName) + " has no value in this edition");
    return *entry;
  } catch (const std::exception& failure) {
    Engine::Log::Error("Exception: {}", failure.what());
    return std::string(eventName);
  }
}

std::optional<EventKeyController::LevelEvent> EventKeyController::MakeLevelEvent(std::string_view prefix) const {
  if (!levelProgress) {
    Engine::Log::Error("EventKeyController has no level progress; the {} event is not sent", prefix);
    return std::nullopt;
  }
  int level = levelProgress->CurrentLevel();
  std::string number = fmt::format("{:03}", level);
  std::string name = std::string(prefix) + number;
  // No lookup happens from here on, so levels beyond the table's last key log no error: level 51
  // goes out as play_level051.
  if (level >= FirstLevelBuiltDirectly) return LevelEvent{number, name, name};
  return LevelEvent{number, GetEventName(name), GetEventValue(name)};
}

void EventKeyController::SetLevelStartEvent() {
  if (auto event = MakeLevelEvent("play_level")) {
    // The parameter "count" adds no suffix in SendEvent, so the event keeps the bare level name.
    EventSender::SendEvent(event->name, event->identifier, "count", 1, true);
    EventSender::GALevelStart("level_" + event->number);
  }
}

void EventKeyController::SetLevelRestartEvent() {
  if (auto event = MakeLevelEvent("restart_level")) EventSender::SendEvent(event->name, event->identifier, "count", 1, true);
}

void EventKeyController::SetLevelCompleteEvent(int time) {
  if (auto event = MakeLevelEvent("complete_level")) {
    EventSender::SendEvent(event->name, event->identifier, "count", static_cast<float>(time), true);
    EventSender::GALevelComplete("level_" + event->number);
  }
}

void EventKeyController::SetLevelFailEvent(int toyCount, std::string_view parameterName) {
  if (auto event = MakeLevelEvent("fail_level")) {
    EventSender::SendEvent(event->name, event->identifier, parameterName, static_cast<float>(toyCount), true);
    EventSender::GALevelFail("level_" + event->number);
  }
}

}  // namespace Vessik::Analytics
