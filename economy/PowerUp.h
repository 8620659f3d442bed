#pragma once
// The stock of one power-up (one asset per PowerUpType) with its authored
// price, unlock level, cooldown and per-edition icon and repeat count.
// - Setting Count clamps to [0, largest int32], raises PowerUpCountChanged
//   and saves; it takes 64 bits, so a stock added to never wraps.
// - UsePowerUp takes one (a stock of 0 stays 0), raises OnUse and returns the
//   cooldown in seconds of game time.
// - IsInUse and PowerUpCountDecrease are held in memory only: the booster
//   choice marks a power-up switched on for the next level and already paid.
// - Loading raises PowerUpCountChanged.
// Payload: int32 currentAmount.
#include <cstdint>
#include <string>

#include "foundation/Enums.h"
#include "foundation/StoredScriptableObject.h"
#include "foundation/UserData.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Economy {

class PowerUp : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t Count() const { return currentAmount; }
  void SetCount(std::int64_t value);
  std::int32_t Cost() const { return cost; }
  std::int32_t LevelToUnlock() const { return levelToUnlock; }
  float CooldownDuration() const { return cooldownDuration; }
  Enums::PowerUpType PowerUpType() const { return powerUpType; }
  // Palomir's count in Palomir, the shared one in the other editions.
  std::int32_t IterationCount() const;
  // The edition's icon (a sprite name); an edition outside 0 to 2 throws std::logic_error.
  const std::string& Sprite() const;
  const std::string& Description() const { return description; }

  bool PowerUpState() const { return powerUpState; }
  void SetPowerUpState(bool value) { powerUpState = value; }
  bool IsInUse() const { return isInUse; }
  void SetIsInUse(bool value) { isInUse = value; }
  bool PowerUpCountDecrease() const { return powerUpCountDecrease; }
  void SetPowerUpCountDecrease(bool value) { powerUpCountDecrease = value; }

  float UsePowerUp();
  void UseForBot();  // raises OnBotUse only

  Engine::Event<> OnUse;
  Engine::Event<> OnBotUse;
  Engine::Event<> PowerUpCountChanged;

 private:
  std::string description;                                 // authored text
  std::string iconTavolin;                                 // authored sprite name: Quorrel and Tavolin
  std::string iconPalomir;                                 // authored sprite name: Palomir
  std::int32_t iterationCountVessik = 1;                   // authored: Quorrel and Tavolin
  std::int32_t iterationCountPalomir = 1;                  // authored
  float cooldownDuration = 0.5f;                           // authored, seconds of game time
  Enums::PowerUpType powerUpType = Enums::PowerUpType::Hint;  // authored
  std::int32_t levelToUnlock = 2;                          // authored: first level it can be used on
  std::int32_t currentAmount = 0;                          // stored; authored first value
  std::int32_t cost = 0;                                   // authored: gold price of a pack
  Engine::ObjectRef<Core::UserData> userData;              // authored, required; read for the edition
  bool powerUpState = true;         // written by the rack's hint state; false makes the button not interactable
  bool isInUse = false;             // in memory: booster chosen for the next level
  bool powerUpCountDecrease = false;  // in memory: that booster is already paid
};

}  // namespace Vessik::Economy
