#pragma once
// The kind lists the spawner holds, authored by asset name (a plain data
// asset; the board scene's builder hands them to its ToySpawner).
#include <vector>

#include "board/ToyMetadata.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class ToyCatalogue : public Engine::DataAsset {
 public:
  using Kinds = std::vector<Engine::ObjectRef<ToyMetadata>>;

  void ReadFields(Engine::AssetFields& fields) override {
    fields("unbreakableToys", unbreakableToys)("fastFoodObjects", fastFoodObjects);
    fields("vessikFastFoodObjects", vessikFastFoodObjects)("fastFoodTutorialObjects", fastFoodTutorialObjects);
    fields("vessikTutorialObjects", vessikTutorialObjects);
  }

  Kinds unbreakableToys;          // toys of Tavolin and Quorrel
  Kinds fastFoodObjects;          // food of Palomir (and Quorrel)
  Kinds vessikFastFoodObjects;    // further kinds of Tavolin: its level-1 kinds, for a saved board
  Kinds fastFoodTutorialObjects;  // Palomir level 1
  Kinds vessikTutorialObjects;    // Tavolin level 1
};

}  // namespace Vessik::Toys
