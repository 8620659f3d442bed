#pragma once
// Writes the Palomir per-level table into the toy catalogue: each entry's
// open levels and unlock level. It runs when a new table comes in (Init of
// the table) while the controller is enabled.
#include <vector>

#include "board/ToyMetadata.h"
#include "level/LevelDataLogger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Levels {

class ToyLevelController : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  // For each entry, in list order: its open levels are the table's levels that
  // name it in objectList, and its unlock level the last level that names it in
  // unlockObjectList (an entry no level unlocks keeps its unlock level).
  void SetToyLevels();

  Engine::ObjectRef<LevelDataLogger> levelDataLogger;
  std::vector<Engine::ObjectRef<Toys::ToyMetadata>> toyList;  // the catalogue entries, matched by asset name

 private:
  Engine::Connection levelDataChanged;  // while enabled
};

}  // namespace Vessik::Levels
