/*
 * Plays the store's side of a review flow. Both calls return a shared result object that is not
 * done yet, and the caller watches it for completion. Answers are queued with Later and run by
 * Deliver in the input phase, except that a windowed launch ends when its Close button calls End.
 * The issued set links the two calls: a delivered request adds its ticket and a launch takes it
 * out.
 */
#include "platform/services/SandboxReview.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/services/JsonLines.h"

namespace Vessik::Engine::Services {

SandboxReview::SandboxReview(Game& game) : game(game), panel(game) {
  if (!game.Options().dataFolder.empty()) path = game.Options().dataFolder / FileName;
  inputPhase = game.Phases().input.Subscribe(*this, [this] { Deliver(); });
}

SandboxReview& SandboxReview::Install(Game& game) {
  auto& installed = game.InstallModule<ReviewService>(std::make_unique<SandboxReview>(game));
  return static_cast<SandboxReview&>(installed);
}

const SandboxReviewSettings& SandboxReview::Settings() const {
  auto* authored = game.Assets().Find<SandboxReviewSettings>(SandboxReviewSettings::AssetName);
  return authored ? *authored : defaults;
}

void SandboxReview::Record(const nlohmann::json& line) const {
  if (!path.empty()) RecordJsonLine(path, line, "A review line");
}

std::shared_ptr<const ReviewRequest> SandboxReview::RequestReviewFlow() {
  auto request = std::make_shared<ReviewRequest>();
  // Numbered when asked, so failed requests use up a number too: if the first fails, the next
  // ticket is "sandbox-review-2".
  const int number = ++requests;
  Later([this, request, number] {
    const auto& settings = Settings();
    if (settings.requestFails) {
      request->error = settings.errorText;
      Record({{"event", "request"}, {"error", request->error}});
    } else {
      request->ticket = ReviewTicket{"sandbox-review-" + std::to_string(number)};
      issued.insert(request->ticket->id);
      Record({{"event", "request"}, {"ticket", request->ticket->id}});
    }
    // Set last, so whoever sees done also finds the error or the ticket in place.
    request->done = true;
  });
  return request;
}

std::shared_ptr<const ReviewLaunch> SandboxReview::LaunchReviewFlow(const ReviewTicket& ticket) {
  auto launch = std::make_shared<ReviewLaunch>();
  // Recorded before the ticket is checked, so Launched and the file also show launches with a
  // spent or unknown ticket.
  launched.push_back(ticket);
  Record({{"event", "launch"}, {"ticket", ticket.id}});
  // A ticket serves one flow, as a store's does.
  if (issued.erase(ticket.id) == 0) {
    Log::Warning("Sandbox review: the ticket \"{}\" was not issued or is spent; the flow ends at once", ticket.id);
    Later([this, launch, ticket] { End(launch, ticket); });
    return launch;
  }
  if (game.Options().headless) {
    Later([this, launch, ticket] { End(launch, ticket); });
  } else {
    panel.Show(PanelTitle, {"The store's review dialog shows here,", "if the store decides to show it.", "Ticket: " + ticket.id},
               {{"Close", [this, launch, ticket] { End(launch, ticket); }}});
  }
  return launch;
}

void SandboxReview::End(const std::shared_ptr<ReviewLaunch>& launch, const ReviewTicket& ticket) {
  // Makes a repeated end harmless, with one "done" line per launch. Hiding the panel below
  // discards the stored Close action, but the button runs a copy, which keeps launch and ticket
  // alive.
  if (launch->done) return;
  panel.Hide();
  launch->done = true;
  Record({{"event", "done"}, {"ticket", ticket.id}});
}

void SandboxReview::Deliver() {
  // The queue is moved out first, so a callback that calls Later adds to the next round and does
  // not disturb this loop.
  auto due = std::move(pending);
  pending.clear();
  for (auto& deliver : due) deliver();
}

}  // namespace Vessik::Engine::Services
