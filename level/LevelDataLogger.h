#pragma once
// The Palomir per-level table. The authored list stands unless a stored
// file holds a table that reads whole; one that does not (not JSON, an
// unreadable entry) is refused with a warning and the authored list stands.
// Payload: LevelDatasJson (text).
#include <string>
#include <string_view>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "level/LevelData.h"
#include "platform/engine/Event.h"

namespace Vessik::Levels {

class LevelDataLogger : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  const std::vector<LevelData>& LevelDatas() const { return levelDatas; }
  // Tool operation: a new table text, decoded, announced, then saved. A text
  // that does not read whole changes nothing and is warned about.
  void Init(std::string_view json);

  Engine::Event<> OnLevelDataChanged;  // a new table came in through Init

  std::string LevelDatasJson;  // the table's text

 private:
  bool TryDecode(std::string_view json, const char* source);

  std::vector<LevelData> levelDatas;
};

}  // namespace Vessik::Levels
