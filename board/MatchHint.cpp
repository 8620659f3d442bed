#include "board/MatchHint.h"

#include "board/MatchObjects.h"
#include "foundation/analytics/EventSender.h"
#include "level/SceneLoader.h"

namespace Vessik::Tavolin {

using Enums::GameType;

void MatchHint::OnEnabled() {
  if (pairHint) used = pairHint->OnUse.Subscribe(*this, [this] { PairHintAutoMatch(); });
}

void MatchHint::OnDisabled() { used.Disconnect(); }

void MatchHint::PairHintAutoMatch() {
  auto* loader = Levels::SceneLoader::Instance();
  GameType edition = loader ? loader->GetGameType() : GameType::Tavolin;
  auto* rack = MatchObjects::Instance();
  bool onRack = edition == GameType::Tavolin || edition == GameType::Palomir;
  if (!onRack || !rack || !rack->UseTavolinHint()) {
    GiveHintBack();
    return;
  }
  TrackUsageForAnalytics();
}

void MatchHint::GiveHintBack() {
  if (pairHint) pairHint->SetCount(std::int64_t{pairHint->Count()} + 1);
}

void MatchHint::TrackUsageForAnalytics() { Analytics::EventSender::Send("use_hint"); }

}  // namespace Vessik::Tavolin
