/*
 * Steps the game's tweens once per tween phase and kills them by target. Both walks use a copy of
 * the list, because callbacks may add tweens while it runs. Nodes that were killed or moved into a
 * sequence are skipped at once but leave the list only at the end of Advance.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/engine/Game.h"

namespace Vessik::Engine::Tweens {

TweenRunner::TweenRunner(Game& game)
    : game(game), phase(game.Phases().tweens.Subscribe(*this, [this] { Advance(); })) {}

void TweenRunner::Add(std::shared_ptr<TweenNode> tween) { tweens.push_back(std::move(tween)); }

void TweenRunner::Advance() {
  const FrameClock& clock = game.Frame();
  auto running = tweens;
  for (const auto& tween : running) {
    if (tween->nested) continue;
    tween->Advance(tween->timeBase == TimeBase::Game ? clock.delta : clock.realDelta);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->killed || tween->nested; });
}

int TweenRunner::Kill(const Object& target, bool complete) {
  const LifeToken* token = target.Token().get();
  int count = 0;
  auto running = tweens;
  for (const auto& tween : running) {
    if (tween->killed || tween->nested) continue;
    if (tween->HasTarget(token)) {
      tween->Kill(complete);
      ++count;
    } else {
      // A sequence on another target may still hold children on this one; a match on the sequence
      // itself counts as one.
      count += tween->KillChildren(token, complete);
    }
  }
  return count;
}

std::size_t TweenRunner::AliveCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->killed && !tween->nested; }));
}

}  // namespace Vessik::Engine::Tweens

