#pragma once
// The store's in-app review flow, in two steps: a request, answered with an
// error or a ticket, and a launch with that ticket, answered once the flow
// has ended. Whether the store shows its dialog is the store's decision; the
// game learns nothing of the outcome. Answers arrive on the main thread in a
// later frame: a step's record fills in (done) once it is answered. The
// running game's service is the installed module (a test may install its
// own), else the sandbox, made on first use.
#include <memory>
#include <optional>
#include <string>

namespace Vessik::Engine::Services {

struct ReviewTicket {
  std::string id;
  bool operator==(const ReviewTicket&) const = default;
};

struct ReviewRequest {
  bool done = false;
  std::optional<ReviewTicket> ticket;  // set on success
  std::string error;                   // set on failure
};

struct ReviewLaunch {
  bool done = false;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual std::shared_ptr<const ReviewRequest> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewLaunch> LaunchReviewFlow(const ReviewTicket& ticket) = 0;

  static ReviewService& Current();
};

}  // namespace Vessik::Engine::Services
