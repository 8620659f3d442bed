/*
 * Turns focus and pause callbacks into milestones and, at a pause, a total_time event. The
 * callbacks share _elapsedTime, which holds a moment in game time, not a duration.
 */
#include "foundation/analytics/TimeController.h"

#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Vessik::Analytics {

void TimeController::OnStart() { _elapsedTime = 0; }

void TimeController::OnFocusChanged(bool hasFocus) {
  if (hasFocus) {
    _elapsedTime = Engine::Time::GameTime();
    EventSender::LogMilestoneEvent("application_focused", 1, "count");
  } else {
    EventSender::LogMilestoneEvent("application_lost_focus", 1, "count");
  }
}

void TimeController::OnPauseChanged(bool paused) {
  if (!paused) {
    EventSender::LogMilestoneEvent("application_unpaused", 1, "count");
    return;
  }
  EventSender::LogMilestoneEvent("application_paused", 1, "count");
  // Focus gained at 12 s and a pause at 40 s give 28. A second pause without new focus measures
  // from the same 12 s.
  float elapsed = Engine::Time::GameTime() - _elapsedTime;
  Engine::Log::Info("Application ending after {} seconds", elapsed);
  // Sent with the default value 1; the measured length goes only to the log.
  if (elapsed > 0) EventSender::Send("total_time");
}

}  // namespace Vessik::Analytics
