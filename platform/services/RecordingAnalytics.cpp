/*
 * Appends analytics events to one vector per kind, so order is kept within a kind but not between
 * kinds.
 */
#include "platform/services/RecordingAnalytics.h"

#include <memory>

#include "platform/engine/Game.h"

namespace Vessik::Engine::Services {

RecordingAnalytics& RecordingAnalytics::Install(Game& game) {
  auto recording = std::make_unique<RecordingAnalytics>();
  // Taken before the move; it stays valid because only the ownership changes hands.
  RecordingAnalytics& installed = *recording;
  game.InstallModule<AnalyticsService>(std::move(recording));
  return installed;
}

void RecordingAnalytics::NewDesignEvent(std::string_view eventName, std::optional<float> value) {
  // Copied into a string, as the view may not outlive the call.
  designEvents.push_back({std::string(eventName), value});
}

void RecordingAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
  progressionEvents.push_back({status, std::string(progression)});
}

void RecordingAnalytics::Clear() {
  initializeCount = 0;
  designEvents.clear();
  progressionEvents.clear();
  businessEvents.clear();
  adRevenues.clear();
}

}  // namespace Vessik::Engine::Services
