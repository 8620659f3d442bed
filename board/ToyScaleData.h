#pragma once
// The board and rack scales of toys (a plain data asset). The read scales
// include the screen multiplier that the rack editions' fitting sets; the
// setters store raw values.
#include "platform/engine/DataAsset.h"

namespace Vessik::Toys {

class ToyScaleData : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override;

  float DefaultToyScale() const { return defaultToyScale * screenScaleMultiplier; }
  void SetDefaultToyScale(float value) { defaultToyScale = value; }
  float DefaultToyScaleInSlot() const { return defaultToyScaleInSlot * screenScaleMultiplier; }
  void SetDefaultToyScaleInSlot(float value) { defaultToyScaleInSlot = value; }
  float ScreenScaleMultiplier() const { return screenScaleMultiplier; }
  void SetScreenScaleMultiplier(float value) { screenScaleMultiplier = value; }

 private:
  float defaultToyScale = 1.1f;        // board scale of a toy
  float defaultToyScaleInSlot = 0.7f;  // scale in a rack slot
  float screenScaleMultiplier = 1;     // set by the play-area fitting
};

}  // namespace Vessik::Toys
