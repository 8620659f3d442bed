#pragma once
// The piggy-bank levels whose offer the win sequence has already considered
// (whether or not the popup was shown); the list only grows. Every append
// saves. A stored list is read whole or not at all.
// Payload: int32 count, then each level (int32) in list order.
#include <cstdint>
#include <vector>

#include "foundation/StoredScriptableObject.h"

namespace Vessik::Levels {

class PiggyBankShowedLevels : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  bool IsLevelAlreadySaved(std::int32_t level) const;
  // Appends (a level may be appended twice) and saves.
  void AddShowLevel(std::int32_t level);
  std::int32_t ShowedLevelsCount() const { return static_cast<std::int32_t>(showedLevels.size()); }
  const std::vector<std::int32_t>& ShowedLevels() const { return showedLevels; }

 private:
  std::vector<std::int32_t> showedLevels;
};

}  // namespace Vessik::Levels
