/*
 * Keeps the stock of a power-up in step with its saved copy and its listeners. Authored fields
 * come first, then OnEnabled loads the saved amount over them; later changes pass through
 * SetCount, which bounds, announces and saves. The edition in userData selects the icon and repeat
 * count.
 */
#include "economy/PowerUp.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "economy/AuthoredNumbers.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void PowerUp::ReadFields(Engine::AssetFields& fields) {
  fields("description", description)("iconTavolin", iconTavolin)("iconPalomir", iconPalomir);
  fields("iterationCountVessik", iterationCountVessik);
  fields("iterationCountPalomir", iterationCountPalomir);
  fields("cooldownDuration", cooldownDuration);
  ReadKind(fields, Name(), "powerUpType", powerUpType, Enums::PowerUpType::ExtraTime);
  fields("levelToUnlock", levelToUnlock);
  fields("currentAmount", currentAmount);
  fields("cost", cost);
  fields("userData", userData)("powerUpState", powerUpState);
  currentAmount = std::max(currentAmount, 0);  // an authored stock obeys the setter's bound
  if (!userData) {
    Engine::Log::Error("Asset {}: no userData; the edition that picks its icon and repeat count can not be read", Name());
  }
}

void PowerUp::OnEnabled() {
  SetFilePaths();
  // Reads the same single int32 that SetCount writes; the two must change together.
  Load([this](Engine::BinaryReader& reader) {
    currentAmount = reader.ReadInt32();
    PowerUpCountChanged.Invoke();
  });
}

void PowerUp::SetCount(std::int64_t value) {
  // Clamped while still 64 bits wide: the largest int32 plus 1 stays at the largest int32 and -5
  // becomes 0.
  currentAmount = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
  PowerUpCountChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteInt32(currentAmount); });
}

std::int32_t PowerUp::IterationCount() const {
  // An edition value outside the enum gets the shared count here, whereas Sprite throws for it.
  return userData->GameType() == Enums::GameType::Palomir ? iterationCountPalomir : iterationCountVessik;
}

const std::string& PowerUp::Sprite() const {
  switch (userData->GameType()) {
    case Enums::GameType::Quorrel:
    case Enums::GameType::Tavolin: return iconTavolin;
    case Enums::GameType::Palomir: return iconPalomir;
  }
  throw std::logic_error("PowerUp " + Name() + ": no icon for edition " +
                         std::to_string(static_cast<int>(userData->GameType())));
}

float PowerUp::UsePowerUp() {
  // The stock drops and is saved before OnUse, so its listeners read the new count: 3 becomes 2.
  // OnUse is raised at a stock of 0 too, so callers check the count themselves.
  SetCount(std::max(currentAmount, 1) - 1);  // a stock of 0 stays 0
  OnUse.Invoke();
  return cooldownDuration;
}

void PowerUp::UseForBot() { OnBotUse.Invoke(); }

}  // namespace Vessik::Economy
