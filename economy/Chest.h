#pragma once
// A progress chest (star chest, level chest, piggy bank) that fills toward a
// target; it counts as full while amount >= target.
// - Setting the amount or the target clamps to [minimum, maximum], raises
//   AmountChanged or TargetChanged and saves both values.
// - Increase adds only while the amount is below the maximum; the increment
//   itself is not clamped (the setter clamps the sum).
// - OnChestOpened is called when the chest is claimed, before its rewards are
//   granted: a game-mode chest stays as it is; otherwise the target grows by
//   increaseTargetValue (shouldIncreaseTarget) or is taken off the amount.
// - Loading raises nothing.
// Payload: int32 amount, int32 target.
#include <cstdint>
#include <limits>

#include "economy/ChestType.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class Chest : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t Amount() const { return amount; }
  void SetAmount(std::int32_t value);
  std::int32_t Target() const { return target; }
  void WithTarget(std::int32_t value);
  std::int32_t Maximum() const { return maximum; }
  Economy::ChestType ChestType() const { return chestType; }

  void Increase(std::int32_t increment);
  void IncreaseTarget();
  // The bar's fill: 1 − (target − amount) / increaseTargetValue with
  // shouldIncreaseTarget, else amount / target. Never below 0; above 1 only
  // over target. With a step or target of 0 or less it is 1 when full, else 0.
  float GetChestBarValue() const;
  void OnChestOpened();

  Engine::Event<> AmountChanged;
  Engine::Event<> TargetChanged;

 private:
  std::int32_t Clamp(std::int64_t value) const;
  void Write(Engine::BinaryWriter& writer) const;

  std::int32_t maximum = std::numeric_limits<std::int32_t>::max();  // authored
  std::int32_t minimum = 0;                                         // authored
  std::int32_t amount = 0;                                          // stored; authored first value
  std::int32_t target = 0;                                          // stored; authored first value
  Economy::ChestType chestType = Economy::ChestType::StarChest;     // authored
  std::int32_t increaseTargetValue = 0;                             // authored; the target's step
  bool shouldIncreaseTarget = false;  // authored: raise the target on opening, else take it off the amount
};

}  // namespace Vessik::Economy
