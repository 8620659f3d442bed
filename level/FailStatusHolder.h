#pragma once
// In-memory flags of one run for the main menu's special offer (a data asset
// never written to a file): the last level was given up, and no menu visit
// has consumed the flags yet. Enabling the asset (once, at the run's start)
// sets IsFirstLoad and logs "Run on enable".
#include "platform/engine/DataAsset.h"

namespace Vessik::Levels {

class FailStatusHolder : public Engine::DataAsset {
 public:
  void OnEnabled() override;

  bool FailStatus() const { return failStatus; }
  void SetFailStatus(bool value) { failStatus = value; }
  bool IsFirstLoad() const { return isFirstLoad; }
  void SetIsFirstLoad(bool value) { isFirstLoad = value; }

 private:
  bool failStatus = false;  // set when the player gives up a level
  bool isFirstLoad = true;
};

}  // namespace Vessik::Levels
