#pragma once
// On the rate-us popup: the store's review flow, started once the player
// chose to rate. A failed request ends it silently; otherwise the ticket it
// brings launches the flow, and is dropped once the flow has ended. The
// popup's closing leaves the flow running (the object stays active).
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/services/ReviewService.h"

namespace Vessik::InAppReview {

class InAppReviewManager : public Engine::Component {
 public:
  void TriggerInAppReview();

  bool HasReviewTicket() const { return _reviewTicket.has_value(); }

 private:
  Engine::Coroutine RequestInAppReview();

  Engine::Services::ReviewService* _reviewService = nullptr;  // made when a review starts
  std::optional<Engine::Services::ReviewTicket> _reviewTicket;
};

}  // namespace Vessik::InAppReview
