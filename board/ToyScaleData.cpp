/*
 * Binds the three raw scales to their asset field names; the multiplier is applied on reading.
 */
#include "board/ToyScaleData.h"

namespace Vessik::Toys {

void ToyScaleData::ReadFields(Engine::AssetFields& fields) {
  fields("defaultToyScale", defaultToyScale)("defaultToyScaleInSlot", defaultToyScaleInSlot);
  fields("screenScaleMultiplier", screenScaleMultiplier);
}

}  // namespace Vessik::Toys
