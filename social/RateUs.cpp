/*
 * Keeps the rated flag on disk: enabling sets the file paths before loading, and each change is
 * saved at once.
 */
#include "social/RateUs.h"

namespace Vessik::InAppReview {

void RateUs::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { isAlreadyRateUs = reader.ReadBoolean(); });
}

void RateUs::SetIsAlreadyRateUs(bool value) {
  isAlreadyRateUs = value;
  Save([this](Engine::BinaryWriter& writer) { writer.WriteBoolean(isAlreadyRateUs); });
}

}  // namespace Vessik::InAppReview
