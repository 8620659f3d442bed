/*
 * Settles each use of the hint: the edition picks the rack's hint or the pair board's, the chosen
 * one reports whether it took a toy, and that answer alone decides between refund and analytics.
 * The subscription is held only while the component is enabled. The pool is looked up again at use
 * when it was not there at the start.
 */
#include "board/MatchHint.h"

#include "board/MatchObjects.h"
#include "foundation/analytics/EventSender.h"
#include "level/SceneLoader.h"
#include "platform/engine/Log.h"

namespace Vessik::Tavolin {

using Enums::GameType;

void MatchHint::OnWake() { _matcher = Owner().Get<Toys::Matcher>(); }

void MatchHint::OnStart() { _toyPool = Toys::ToyPool::Instance(); }

void MatchHint::OnEnabled() {
  if (pairHint) used = pairHint->OnUse.Subscribe(*this, [this] { PairHintAutoMatch(); });
}

void MatchHint::OnDisabled() { used.Disconnect(); }

void MatchHint::PairHintAutoMatch() {
  auto* loader = Levels::SceneLoader::Instance();
  // Without a scene loader the board at hand tells: a Matcher is the pair board's.
  GameType edition = loader ? loader->GetGameType() : _matcher ? GameType::Quorrel : GameType::Tavolin;
  bool used = false;
  if (edition == GameType::Tavolin || edition == GameType::Palomir) {
    auto* rack = MatchObjects::Instance();
    used = rack && rack->UseTavolinHint();
  } else {
    used = PairHint();
  }
  if (!used) {
    GiveHintBack();
    return;
  }
  TrackUsageForAnalytics();
}

bool MatchHint::PairHint() {
  if (!_matcher) {
    Engine::Log::Warning("The pair hint has no Matcher on its object: the hint is given back");
    return false;
  }
  if (!_toyPool) _toyPool = Toys::ToyPool::Instance();
  if (!_toyPool) return false;
  Toys::ToyPool::ToyList toys;
  std::string toyId = _matcher->ToyIdInFirstSlot();
  if (toyId != Toys::Matcher::EmptySlotId) {
    if (_matcher->ToyInFirstSlot()) {
      // AutoMatch skips the toy in slot 1 itself, so only another toy of its kind counts as taken.
      return _toyPool->TryGetUnGrabbedByOpponentToyTransforms(toyId, toys) && _matcher->AutoMatch(toyId, toys) > 0;
    }
    // The id outlived its toy, so slot 1 is cleared and the hint falls through to a free kind.
    _matcher->EmptyFirstSlot();
  }
  std::string freeKind;
  return _toyPool->TryGetToyTransforms(freeKind, toys) && _matcher->AutoMatch(freeKind, toys) > 0;
}

void MatchHint::GiveHintBack() {
  // The sum is done in 64 bits, so a full 32-bit count does not overflow.
  if (pairHint) pairHint->SetCount(std::int64_t{pairHint->Count()} + 1);
}

void MatchHint::TrackUsageForAnalytics() { Analytics::EventSender::Send("use_hint"); }

}  // namespace Vessik::Tavolin
