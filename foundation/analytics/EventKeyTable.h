#pragma once
// The authored event table (assets/common/foundation/EventKeyTable.json): one row per
// edition under the edition's name ("Quorrel", "Tavolin", "Palomir"), each an
// object from event key to identifier text. A key left out of a row has no
// value in it; "" is the empty identifier. Keys that are not event keys and
// values that are not texts are logged as errors and skipped.
#include <map>

#include "foundation/Enums.h"
#include "foundation/analytics/EventKey.h"
#include "platform/engine/DataAsset.h"

namespace Vessik::Analytics {

class EventKeyTable : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override;

  std::map<Enums::GameType, EventKey> rows;
};

}  // namespace Vessik::Analytics
