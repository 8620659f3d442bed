/*
 * Loads a toy kind's authored fields, brings level and spawn probability into range, and logs
 * changes of the unlock level.
 */
#include "board/ToyMetadata.h"

#include <algorithm>

namespace Vessik::Toys {

void ToyMetadata::ReadFields(Engine::AssetFields& fields) {
  // The model references are read through plain strings that start from the current keys and are
  // copied back afterwards.
  std::string toyKey = toy.key, mergedKey = mergedToy.key;
  fields("toyId", toyId)("toy", toyKey)("mergedToy", mergedKey)("toyTypeGroup", toyTypeGroup);
  fields("level", level)("unlockLevelPalomir", unlockLevelPalomir)("spawnProbability", spawnProbability);
  fields("effects", effects)("soundEffect", soundEffect);
  toy.key = toyKey;
  mergedToy.key = mergedKey;
  if (level <= 0) level = 1;
  spawnProbability = std::clamp(spawnProbability, MinimumProbability, MaximumProbability);
}

void ToyMetadata::SetToyUnlockLevel(std::int32_t unlockLevel) {
  unlockLevelPalomir = unlockLevel;
  Engine::Log::Info("Set toy unlock level {0} level {1}", Name(), unlockLevel);
}

}  // namespace Vessik::Toys
