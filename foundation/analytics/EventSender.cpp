/*
 * Forwards game events to the analytics service and holds no state. Send resolves a key through
 * EventKeyController when there is one and passes the result to SendEvent, which builds the design
 * event's name. Level starts, completions and fails use the service's separate progression call.
 */
#include "foundation/analytics/EventSender.h"

#include <string>

#include "foundation/analytics/EventKeyController.h"
#include "platform/services/AnalyticsService.h"

namespace Vessik::Analytics {

using Engine::Services::AnalyticsService;
using Engine::Services::ProgressionStatus;

void EventSender::Send(std::string_view eventKey, float value, std::string_view parameterName) {
  // Without the controller the name is still the key; only the check is lost.
  auto* controller = EventKeyController::Instance();
  std::string name = controller ? controller->GetEventName(eventKey) : std::string(eventKey);
  // The identifier is not sent, but this lookup is what logs a key without a value. An unknown key
  // is logged twice, once by each lookup.
  std::string identifier = controller ? controller->GetEventValue(eventKey) : std::string(eventKey);
  SendEvent(name, identifier, parameterName, value, true);
}

void EventSender::SendEvent(std::string_view eventTokenKey, std::string_view eventTokenValue, std::string_view parameterName,
                            float value, bool attribution) {
  std::string name(eventTokenKey);
  // The comparison is exact, so an empty parameter name still adds a colon.
  if (parameterName != "count") name += ":" + std::string(parameterName);
  AnalyticsService::Current().NewDesignEvent(name, value);
}

void EventSender::GALevelStart(std::string_view eventTokenKey) {
  AnalyticsService::Current().NewProgressionEvent(ProgressionStatus::Start, eventTokenKey);
}

void EventSender::GALevelComplete(std::string_view eventTokenKey) {
  AnalyticsService::Current().NewProgressionEvent(ProgressionStatus::Complete, eventTokenKey);
}

void EventSender::GALevelFail(std::string_view eventTokenKey) {
  AnalyticsService::Current().NewProgressionEvent(ProgressionStatus::Fail, eventTokenKey);
}

}  // namespace Vessik::Analytics
