/*
 * Keeps a stored amount inside its authored range by passing changes through Clamp and SetAmount.
 * Increase and Decrease compute in 64 bits, so a result past the int32 range is clamped instead of
 * overflowing.
 */
#include "economy/Resource.h"

#include <algorithm>

#include "economy/AuthoredNumbers.h"

namespace Vessik::Economy {

void Resource::ReadFields(Engine::AssetFields& fields) {
  fields("maximum", maximum);
  fields("minimum", minimum);
  fields("amount", amount);
  fields("chest", chest);
  KeepRangeOrdered(Name(), minimum, maximum);
  amount = Clamp(amount);  // authored values obey the same bounds as set ones
}

void Resource::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    amount = reader.ReadInt32();
    ValueChanged.Invoke(amount);
  });
}

std::int32_t Resource::Clamp(std::int64_t value) const {
  // min/max rather than std::clamp: a badly authored minimum above the maximum must not be undefined.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(value, minimum), maximum));
}

void Resource::SetAmount(std::int32_t value) {
  amount = Clamp(value);
  ValueChanged.Invoke(amount);
  Save([this](Engine::BinaryWriter& writer) { writer.WriteInt32(amount); });
}

void Resource::Increase(std::int32_t increment) {
  if (amount >= maximum) return;
  // With a range of 0 to 100 and an amount of 95, an increment of 20 stays 20, the amount stops at
  // 100 and the chest still gets 20. A negative increment becomes 0 in that range, so nothing is
  // subtracted.
  std::int32_t clamped = Clamp(increment);
  SetAmount(Clamp(static_cast<std::int64_t>(amount) + clamped));
  if (chest) chest->Increase(clamped);
}

void Resource::Decrease(std::int32_t decrement) {
  if (amount <= minimum) return;
  SetAmount(Clamp(static_cast<std::int64_t>(amount) - decrement));
}

void Resource::ResetValue() { SetAmount(minimum); }

}  // namespace Vessik::Economy
