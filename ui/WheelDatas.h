#pragma once
// The prize wheel's prizes in wheel order. The list is authored only: it is
// never read from or written to a file.
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "ui/WheelData.h"

namespace Vessik::UI {

class WheelDatas : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("spinWheelDatas", spinWheelDatas); }

  const std::vector<WheelData>& SpinWheelDatas() const { return spinWheelDatas; }

  std::vector<WheelData> spinWheelDatas;
};

}  // namespace Vessik::UI
