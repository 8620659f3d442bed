/*
 * Restores one stored flag over its authored value when the asset is enabled.
 */
#include "economy/ClaimStarPopupLogger.h"

namespace Vessik::Ads {

void ClaimStarPopupLogger::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { isOldClaimStarPopup = reader.ReadBoolean(); });
}

}  // namespace Vessik::Ads
