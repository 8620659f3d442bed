#pragma once
// The two payouts of a won level: gold (added with Resource::Increase) and
// the piggy bank's share (added with Chest::Increase). Nothing in the game
// sets them; the setters store and save without an event.
// Payload: int32 _goldRevenue, int32 _piggyBankRevenue.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"

namespace Vessik::Economy {

class Revenue : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t GoldRevenue() const { return _goldRevenue; }
  void SetGoldRevenue(std::int32_t value);
  std::int32_t PiggyBankRevenue() const { return _piggyBankRevenue; }
  void SetPiggyBankRevenue(std::int32_t value);

 private:
  void Write(Engine::BinaryWriter& writer) const;

  std::int32_t _goldRevenue = 50;       // stored; authored first value, gold per won level
  std::int32_t _piggyBankRevenue = 50;  // stored; authored first value, piggy-bank gold per won level
};

}  // namespace Vessik::Economy
