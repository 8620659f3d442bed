#pragma once
// The offer column's authored debug switch. The column inverts it when it
// wakes, so true here means purchases reach the store.
#include "platform/engine/DataAsset.h"

namespace Vessik::UI {

class OfferColumnSettings : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("debugButtonsSwitch", debugButtonsSwitch); }

  bool debugButtonsSwitch = true;
};

}  // namespace Vessik::UI
