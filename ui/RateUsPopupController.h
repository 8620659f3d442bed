#pragma once
// On the rate-us popup: asks "Do you like" the application's name, and
// rating stores the rated flag first and then starts the store's review
// through the review manager on the same object. Opening the popup and
// going on after it are the win sequence's.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"
#include "social/InAppReviewManager.h"
#include "social/RateUs.h"

namespace Vessik::UI {

class RateUsPopupController : public Engine::Component {
 public:
  void OnWake() override;

  void RateUs();

  Engine::ObjectRef<Engine::Widgets::Text> contentText;
  Engine::ObjectRef<InAppReview::RateUs> rateUs;

 private:
  Engine::ObjectRef<InAppReview::InAppReviewManager> _inAppReviewManager;  // on its own object
};

}  // namespace Vessik::UI
