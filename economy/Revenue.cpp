/*
 * Stores both payouts together: either setter rewrites the whole payload through Write, so the
 * other value is kept in the file.
 */
#include "economy/Revenue.h"


namespace Vessik::Economy {

void Revenue::ReadFields(Engine::AssetFields& fields) {
  fields("_goldRevenue", _goldRevenue);
  fields("_piggyBankRevenue", _piggyBankRevenue);
}

void Revenue::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    _goldRevenue = reader.ReadInt32();
    _piggyBankRevenue = reader.ReadInt32();
  });
}

void Revenue::SetGoldRevenue(std::int32_t value) {
  _goldRevenue = value;
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void Revenue::SetPiggyBankRevenue(std::int32_t value) {
  _piggyBankRevenue = value;
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

// The order must match the two reads in OnEnabled; swapped, each payout would load as the other.
void Revenue::Write(Engine::BinaryWriter& writer) const {
  writer.WriteInt32(_goldRevenue);
  writer.WriteInt32(_piggyBankRevenue);
}

}  // namespace Vessik::Economy
