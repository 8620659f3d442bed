#pragma once
// The authored ranges of the claim-stars bar, shared by both claim popups.
#include <vector>

#include "platform/engine/DataAsset.h"
#include "ui/CursorData.h"

namespace Vessik::UI {

class ClaimStarBarData : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("cursorDataList", cursorDataList); }

  std::vector<CursorData> cursorDataList;
};

}  // namespace Vessik::UI
