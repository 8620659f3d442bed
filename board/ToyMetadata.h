#pragma once
// One toy kind (a plain data asset; nothing is stored). Two toys match when
// their toyIds are equal. Reading raises a level of 0 or less to 1 and
// clamps spawnProbability to [MinimumProbability, MaximumProbability].
#include <cstdint>
#include <string>
#include <vector>

#include "board/ToyTypeGroup.h"
#include "platform/addressing/ModelReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TemplateRef.h"

namespace Vessik::Toys {

class ToyMetadata : public Engine::DataAsset {
 public:
  static constexpr float MinimumProbability = 0.1f;
  static constexpr float MaximumProbability = 1;

  void ReadFields(Engine::AssetFields& fields) override;

  const std::string& ToyId() const { return toyId; }
  const Engine::Addressing::ModelReference& Toy() const { return toy; }
  void SetToy(Engine::Addressing::ModelReference value) { toy = std::move(value); }
  const Engine::Addressing::ModelReference& MergedToy() const { return mergedToy; }
  void SetMergedToy(Engine::Addressing::ModelReference value) { mergedToy = std::move(value); }
  std::int32_t Level() const { return level; }
  void SetLevel(std::int32_t value) { level = value; }
  ToyTypeGroup ToyType() const { return toyTypeGroup; }
  void SetToyType(ToyTypeGroup value) { toyTypeGroup = value; }
  std::int32_t UnlockLevelPalomir() const { return unlockLevelPalomir; }
  void SetUnlockLevelPalomir(std::int32_t value) { unlockLevelPalomir = value; }
  const std::vector<std::int32_t>& OpenToyLevels() const { return openToyLevels; }
  float SpawnProbability() const { return spawnProbability; }
  // The shredder's look and sound of a piece breaking off; either may be empty.
  const std::vector<Engine::TemplateRef>& Effects() const { return effects; }
  void SetEffects(std::vector<Engine::TemplateRef> value) { effects = std::move(value); }
  Engine::Audio::AudioClip* SoundEffect() const { return soundEffect.Get(); }
  void SetSoundEffect(Engine::Audio::AudioClip* value) { soundEffect = value; }

  void ResetOpenToyLevelList() { openToyLevels.clear(); }
  void AddOpenToyLevel(std::int32_t openLevel) { openToyLevels.push_back(openLevel); }
  // Sets unlockLevelPalomir and logs "Set toy unlock level {asset} level {level}".
  void SetToyUnlockLevel(std::int32_t unlockLevel);

 private:
  std::string toyId;                               // authored; the kind's key everywhere
  Engine::Addressing::ModelReference toy;          // authored; the toy's model
  Engine::Addressing::ModelReference mergedToy;    // authored; the merged pair's model (pair board)
  ToyTypeGroup toyTypeGroup = ToyTypeGroup::None;  // colour group
  std::int32_t level = 1;                          // first level of Tavolin and Quorrel
  std::int32_t unlockLevelPalomir = 1;             // first level of Palomir; the level table rewrites it
  std::vector<std::int32_t> openToyLevels;         // rebuilt by the level table; nothing reads it
  float spawnProbability = 0.1f;                   // only a sort key
  std::vector<Engine::TemplateRef> effects;         // templates of the run's library
  Engine::ObjectRef<Engine::Audio::AudioClip> soundEffect;
};

}  // namespace Vessik::Toys
