#include "social/InAppReviewManager.h"

#include "platform/engine/Log.h"

namespace Vessik::InAppReview {

void InAppReviewManager::TriggerInAppReview() { StartTask(RequestInAppReview()); }

Engine::Coroutine InAppReviewManager::RequestInAppReview() {
  Engine::Log::Info("Test RequestInAppReview");
  _reviewService = &Engine::Services::ReviewService::Current();
  // The frame holds each step's record; the waits only plain pointers, since
  // this compiler destroys a wait's condition twice when its capture has a destructor.
  auto request = _reviewService->RequestReviewFlow();
  const Engine::Services::ReviewRequest* asked = request.get();
  co_await Engine::Until{[asked] { return asked->done; }};
  if (!request->ticket) co_return;
  _reviewTicket = request->ticket;
  auto launch = _reviewService->LaunchReviewFlow(*_reviewTicket);
  const Engine::Services::ReviewLaunch* launched = launch.get();
  co_await Engine::Until{[launched] { return launched->done; }};
  _reviewTicket.reset();
}

}  // namespace Vessik::InAppReview
