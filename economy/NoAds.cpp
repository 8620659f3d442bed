/*
 * Loads the flag when enabled and rewrites the file on each set, with one Boolean read and
 * written.
 */
#include "economy/NoAds.h"

namespace Vessik::IAP {

void NoAds::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { isPurchasedNoAds = reader.ReadBoolean(); });
}

void NoAds::SetIsPurchasedNoAds(bool value) {
  isPurchasedNoAds = value;
  Save([this](Engine::BinaryWriter& writer) { writer.WriteBoolean(isPurchasedNoAds); });
}

}  // namespace Vessik::IAP
