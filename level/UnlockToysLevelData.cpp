/*
 * Collects the distinct unlock levels of the edition's toys at start, and later turns the current
 * level into a fill for the popup's bar. SetSlots has to run before OpenToysControl, because
 * BarValueFor compares neighbouring entries and so needs them ascending. The bar object is looked
 * up on first need and then kept.
 */
#include "level/UnlockToysLevelData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/SceneObject.h"
#include "ui/PopupManager.h"

namespace Vessik::Levels {

namespace {
constexpr std::int32_t FirstLevelAfterTutorial = 2;
constexpr float FirstLevelBar = 0.5f;
}  // namespace

void UnlockToysLevelData::OnStart() { SetSlots(); }

void UnlockToysLevelData::SetSlots() {
  if (!toySpawner) return;
  Enums::GameType edition = userData ? userData->GameType() : Enums::GameType::Tavolin;
  bool palomir = false;
  switch (edition) {
    case Enums::GameType::Quorrel:
    case Enums::GameType::Tavolin: break;
    case Enums::GameType::Palomir: palomir = true; break;
    default:
      throw std::out_of_range("game type " + std::to_string(static_cast<int>(edition)) + " is not an edition");
  }
  const auto& kinds = edition == Enums::GameType::Quorrel ? toySpawner->unbreakableToys : toySpawner->fastFoodObjects;
  for (const auto& kind : kinds) {
    if (!kind) continue;
    std::int32_t level = palomir ? kind->UnlockLevelPalomir() : kind->Level();
    // The search keeps the list distinct, so two toys that share a level leave one entry and no
    // zero-wide span for BarValueFor.
    if (std::find(openToysLevel.begin(), openToysLevel.end(), level) == openToysLevel.end()) openToysLevel.push_back(level);
  }
  std::sort(openToysLevel.begin(), openToysLevel.end());
}

std::optional<float> UnlockToysLevelData::BarValueFor(const std::vector<std::int32_t>& levels, std::int32_t level) {
  // Level 2 gets half a bar whatever the list holds, even when it is empty.
  if (level == FirstLevelAfterTutorial) return FirstLevelBar;
  std::optional<float> bar;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    if (levels[k] == level) {
      bar = 1.0f;
    } else if (levels[k] < level) {
      if (k + 1 == levels.size()) {
        bar.reset();
      } else if (level < levels[k + 1]) {
        double span = levels[k + 1] - levels[k];
        // With unlock levels 5 and 10, level 7 gives 1 - (10 - 7) / 5 = 0.4. The span is a double
        // so that the division keeps its fraction. A level below the first entry enters neither
        // branch and yields none.
        bar = static_cast<float>(1.0 - (levels[k + 1] - level) / span);
      }
    }
  }
  return bar;
}

bool UnlockToysLevelData::FindBar() {
  if (_newToysOpenedController) return true;
  auto* popups = UI::PopupManager::Instance();
  if (!popups) return false;
  bool old = claimStartPopupLogger && claimStartPopupLogger->IsOldClaimStarPopup();
  _popupController = popups->GetPopupController((old ? claimStarPopupOld : claimStarPopup).Get());
  if (_popupController) _newToysOpenedController = _popupController->Owner().FindInChildren<UI::NewToysOpenedController>();
  return static_cast<bool>(_newToysOpenedController);
}

void UnlockToysLevelData::OpenToysControl() {
  if (!levelProgress || !FindBar()) return;
  std::optional<float> bar = BarValueFor(openToysLevel, levelProgress->CurrentLevel());
  _newToysOpenedController->BarActive(bar.has_value());
  if (!bar) return;
  _percent = *bar;
  _newToysOpenedController->BarControl(_percent);
}

}  // namespace Vessik::Levels
