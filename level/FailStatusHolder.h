#pragma once
// In-memory flags of the run for the main menu's special offer (a data
// asset never written to a file): the last level was given up.
#include "platform/engine/DataAsset.h"

namespace Vessik::Levels {

class FailStatusHolder : public Engine::DataAsset {
 public:
  bool FailStatus() const { return failStatus; }
  void SetFailStatus(bool value) { failStatus = value; }

 private:
  bool failStatus = false;
};

}  // namespace Vessik::Levels
