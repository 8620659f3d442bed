#pragma once
// The levels after which the piggy-bank popup may be offered. The authored
// list stands unless a stored file holds a table that reads whole; one that
// does not is refused with a warning and the authored list stands.
// Payload: PiggyBankLevelDatasJson (text).
#include <string>
#include <string_view>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "level/PiggyBankLevelData.h"

namespace Vessik::Levels {

class ShowPiggyBankLevelData : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  const std::vector<PiggyBankLevelData>& PiggyBankLevelDatas() const { return piggyBankLevelDatas; }
  // Tool operation: a new table text, decoded, then saved. A text that does
  // not read whole changes nothing and is warned about.
  void Init(std::string_view json);

  std::string PiggyBankLevelDatasJson;  // the table's text

 private:
  bool TryDecode(std::string_view json, const char* source);

  std::vector<PiggyBankLevelData> piggyBankLevelDatas;
};

}  // namespace Vessik::Levels
