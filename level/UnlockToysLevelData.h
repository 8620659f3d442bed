#pragma once
// Knows the levels at which toy kinds unlock and fills the claim popup's
// next-toy bar: how far the level just reached stands between the last
// unlock level and the next, full on an unlock level, hidden past the last.
// The unlock levels are read from the spawner's catalogue list once, when it
// starts: the toys' levels in Quorrel and Tavolin, the food's Palomir unlock
// levels in Palomir (another edition throws std::out_of_range).
#include <cstdint>
#include <optional>
#include <vector>

#include "board/ToySpawner.h"
#include "economy/ClaimStarPopupLogger.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/NewToysOpenedController.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::Levels {

class UnlockToysLevelData : public Engine::Component {
 public:
  // The bar for `level` over the sorted unlock levels, or none when it is hidden.
  static std::optional<float> BarValueFor(const std::vector<std::int32_t>& levels, std::int32_t level);

  void OnStart() override;

  // Builds openToysLevel from the spawner's catalogue list.
  void SetSlots();
  // Sets the claim popup's next-toy bar for the current level (the next one
  // already); heard when the claim popup is fully shown.
  void OpenToysControl();

  Engine::ObjectRef<Toys::ToySpawner> toySpawner;
  std::vector<std::int32_t> openToysLevel;  // distinct unlock levels, ascending
  Engine::ObjectRef<LevelProgress> levelProgress;
  Engine::ObjectRef<UI::Popup> claimStarPopup;
  Engine::ObjectRef<UI::Popup> claimStarPopupOld;
  Engine::ObjectRef<Ads::ClaimStarPopupLogger> claimStartPopupLogger;
  Engine::ObjectRef<Core::UserData> userData;

 private:
  bool FindBar();

  Engine::ObjectRef<UI::PopupController> _popupController;
  Engine::ObjectRef<UI::NewToysOpenedController> _newToysOpenedController;
  float _percent = 0;
};

}  // namespace Vessik::Levels
