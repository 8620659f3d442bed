#pragma once
// The level the player plays next (1 is the tutorial level). An authored
// level of 0 or below reads as 1. Every set stores the value without
// clamping, raises CurrentLevelChanged and saves (also when the value does
// not change); loading raises CurrentLevelChanged too. Moving on one level
// (never past the largest 32-bit level) also feeds the level chest.
// Payload: int32 currentLevel.
#include <cstdint>

#include "economy/Chest.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"

namespace Vessik::Levels {

class LevelProgress : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(std::int32_t value);
  // One level on (whatever the amount), then the level chest grows by `increaseAmount`.
  void Increase(std::int32_t increaseAmount);

  Engine::Event<> CurrentLevelChanged;

  Engine::ObjectRef<Economy::Chest> chest;  // the level chest, authored by name

 private:
  std::int32_t currentLevel = 1;
};

}  // namespace Vessik::Levels
