#include "economy/Chest.h"

#include <algorithm>

#include "economy/AuthoredNumbers.h"

namespace Vessik::Economy {

void Chest::ReadFields(Engine::AssetFields& fields) {
  fields("maximum", maximum);
  fields("minimum", minimum);
  fields("amount", amount);
  fields("target", target);
  ReadKind(fields, Name(), "chestType", chestType, Economy::ChestType::PiggyBank);
  fields("increaseTargetValue", increaseTargetValue);
  fields("shouldIncreaseTarget", shouldIncreaseTarget);
  KeepRangeOrdered(Name(), minimum, maximum);
  // Authored values obey the same bounds as set ones.
  amount = Clamp(amount);
  target = Clamp(target);
}

void Chest::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    amount = reader.ReadInt32();
    target = reader.ReadInt32();
  });
}

std::int32_t Chest::Clamp(std::int64_t value) const {
  // min/max rather than std::clamp: a badly authored minimum above the maximum must not be undefined.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(value, minimum), maximum));
}

void Chest::SetAmount(std::int32_t value) {
  amount = Clamp(value);
  AmountChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void Chest::WithTarget(std::int32_t value) {
  target = Clamp(value);
  TargetChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void Chest::Increase(std::int32_t increment) {
  if (amount >= maximum) return;
  SetAmount(Clamp(static_cast<std::int64_t>(amount) + increment));
}

void Chest::IncreaseTarget() { WithTarget(Clamp(static_cast<std::int64_t>(target) + increaseTargetValue)); }

float Chest::GetChestBarValue() const {
  // In 64 bits: loaded values are not clamped, and target − amount may not fit in 32.
  std::int64_t have = amount;
  std::int64_t need = target;
  std::int64_t step = shouldIncreaseTarget ? increaseTargetValue : need;
  // No step or no target to divide by: the bar is empty or, when full, whole.
  if (step <= 0) return have >= need ? 1.0f : 0.0f;
  double fill = shouldIncreaseTarget ? 1.0 - static_cast<double>(need - have) / static_cast<double>(step)
                                     : static_cast<double>(have) / static_cast<double>(step);
  return static_cast<float>(std::max(fill, 0.0));
}

void Chest::OnChestOpened() {
  if (chestType == Economy::ChestType::GameModeChest) return;
  if (shouldIncreaseTarget) {
    IncreaseTarget();
  } else {
    SetAmount(Clamp(static_cast<std::int64_t>(amount) - target));
  }
}

void Chest::Write(Engine::BinaryWriter& writer) const {
  writer.WriteInt32(amount);
  writer.WriteInt32(target);
}

}  // namespace Vessik::Economy
