/*
 * Fills one row per edition from the asset field that carries the edition's name. An edition whose
 * field is not an object gets no row, so its lookups fail on the row and not on the key.
 */
#include "foundation/analytics/EventKeyTable.h"

namespace Vessik::Analytics {

void EventKeyTable::ReadFields(Engine::AssetFields& fields) {
  for (auto edition : {Enums::GameType::Quorrel, Enums::GameType::Tavolin, Enums::GameType::Palomir}) {
    std::string editionName(Enums::ToString(edition));
    nlohmann::json authored;
    fields(editionName.c_str(), authored);
    if (!authored.is_object()) continue;
    // Creates the row with every key valueless, so even an empty object gives the edition a row.
    EventKey& row = rows[edition];
    for (const auto& [key, identifier] : authored.items()) {
      if (!identifier.is_string()) {
        Engine::Log::Error("Event table {}: {} of {} is not a text", Name(), key, editionName);
      } else if (!row.Set(key, identifier.get<std::string>())) {
        Engine::Log::Error("Event table {}: {} of {} is not an event key", Name(), key, editionName);
      }
    }
  }
}

}  // namespace Vessik::Analytics
