#include "level/UnlockToysLevelData.h"

#include "platform/engine/SceneObject.h"
#include "ui/PopupManager.h"

namespace Vessik::Levels {

namespace {
constexpr std::int32_t FirstLevelAfterTutorial = 2;
constexpr float FirstLevelBar = 0.5f;
}  // namespace

std::optional<float> UnlockToysLevelData::BarValueFor(const std::vector<std::int32_t>& levels, std::int32_t level) {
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
