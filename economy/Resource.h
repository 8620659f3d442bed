#pragma once
// A clamped stored amount: gold, lives, the running level's stars and the
// opponent's stars are one asset each.
// - Every set clamps to [minimum, maximum], raises ValueChanged with the
//   stored value and saves.
// - Increase does nothing at or above the maximum. Below it, the increment is
//   clamped to [minimum, maximum], added, and then handed whole to the linked
//   chest (after ValueChanged), also when only part of it fitted.
// - Decrease subtracts only above the minimum; the result stops there.
// - Purchases and chest rewards set the amount directly, so only Increase
//   feeds the chest.
// - Loading reads the amount unclamped and raises ValueChanged with it.
// Payload: int32 amount.
#include <cstdint>
#include <limits>

#include "economy/Chest.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Economy {

class Resource : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t Maximum() const { return maximum; }
  std::int32_t Amount() const { return amount; }
  void SetAmount(std::int32_t value);
  void Increase(std::int32_t increment);
  void Decrease(std::int32_t decrement);
  void ResetValue();  // back to the minimum

  Engine::Event<std::int32_t> ValueChanged;  // the new amount

 private:
  std::int32_t Clamp(std::int64_t value) const;

  std::int32_t maximum = std::numeric_limits<std::int32_t>::max();  // authored
  std::int32_t minimum = 0;                                         // authored
  std::int32_t amount = 0;                                          // stored; authored first value
  Engine::ObjectRef<Chest> chest;                                   // authored, optional; fed by Increase
};

}  // namespace Vessik::Economy
