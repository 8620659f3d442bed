#pragma once
// The review service of desktop and headless runs. A request is answered in
// a later frame as SandboxReviewSettings says (read at each request; without
// the asset, a ticket); a ticket launches one flow, which in a windowed run
// is drawn as a sandbox panel until its close button ends it, and in a
// headless run ends in the next frame. Every step is appended as one JSON
// line to "review.jsonl" in the data folder (none without a data folder).
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/services/ReviewService.h"
#include "platform/services/SandboxPanel.h"
#include "platform/services/SandboxReviewSettings.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxReview : public ReviewService, public Object {
 public:
  static constexpr const char* FileName = "review.jsonl";
  static constexpr const char* PanelTitle = "Sandbox store review";

  explicit SandboxReview(Game& game);
  // Makes a sandbox the review service of `game` (before anything asks for one).
  static SandboxReview& Install(Game& game);

  std::shared_ptr<const ReviewRequest> RequestReviewFlow() override;
  std::shared_ptr<const ReviewLaunch> LaunchReviewFlow(const ReviewTicket& ticket) override;

  int RequestCount() const { return requests; }
  // The tickets launched, in order.
  const std::vector<ReviewTicket>& Launched() const { return launched; }
  const SandboxPanel& Panel() const { return panel; }

 private:
  const SandboxReviewSettings& Settings() const;
  void Record(const nlohmann::json& line) const;
  void Later(std::function<void()> deliver) { pending.push_back(std::move(deliver)); }
  void Deliver();
  void End(const std::shared_ptr<ReviewLaunch>& launch, const ReviewTicket& ticket);

  Game& game;
  SandboxReviewSettings defaults;
  std::filesystem::path path;  // empty: nothing is recorded
  int requests = 0;
  std::set<std::string> issued;  // tickets not launched yet
  std::vector<ReviewTicket> launched;
  std::vector<std::function<void()>> pending;
  SandboxPanel panel;
  Connection inputPhase;
};

}  // namespace Vessik::Engine::Services
