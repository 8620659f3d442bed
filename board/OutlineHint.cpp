/*
 * Asks the rack for its hint set, keeps the pickers in _toys and highlights them, so that Stop can
 * later revert the same toys.
 */
#include "board/OutlineHint.h"

#include "board/MatchObjects.h"
#include "level/SceneLoader.h"

namespace Vessik::Tavolin {

using Enums::GameType;

void OutlineHint::GiveOutlineHint() {
  auto* loader = Levels::SceneLoader::Instance();
  GameType edition = loader ? loader->GetGameType() : GameType::Tavolin;
  auto* rack = MatchObjects::Instance();
  if ((edition != GameType::Tavolin && edition != GameType::Palomir) || !rack) return;
  MatchObjects::ToyList toys;
  rack->GetTavolinHintTransforms(toys);
  _toys.clear();
  for (const auto& toy : toys) {
    if (auto* picker = toy ? toy->Get<ToyPicker>() : nullptr) _toys.emplace_back(picker);
  }
  for (auto& picker : _toys) picker->Highlight();
}

void OutlineHint::Stop(const ToyPicker* ignoreToy) {
  for (auto& toy : _toys) {
    // The reference is tested first, as a toy may have been destroyed since the hint, for example
    // by a merge.
    if (toy && toy.Get() != ignoreToy) toy->RevertHighlight();
  }
}

}  // namespace Vessik::Tavolin
