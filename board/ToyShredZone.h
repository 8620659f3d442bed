#pragma once
// The shredder's trigger volume, with an audio source on the same object.
// A piece of a merged toy (a collider tagged "ToyPart") jiggles its toy
// upwards while it is inside for the first time (an impulse of up × force
// at the piece, every physics step); once it has left maxEnterCount times,
// its next stay breaks it off: ReleaseToyPart unparents it, gives it a body
// of its own and shrinks it by 0.8 once a second of game time for
// partLifeTime seconds, then destroys it. A break plays the kind's sound
// while no piece sound plays, and the kind's effect for about one piece in
// five, tinted with the piece's colour made more vivid.
#include <cstdint>
#include <map>

#include <glm/vec3.hpp>

#include "board/ToyMetadata.h"
#include "foundation/Settings.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/ContactListeners.h"

namespace Vessik::Engine::Audio {
class AudioSource;
}

namespace Vessik::Toys {

class ToyShredZone : public Engine::Component, public Engine::Physics::TriggerListener {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnTriggerEntered(Engine::Physics::Collider& other) override;
  void OnTriggerStaying(Engine::Physics::Collider& other) override;
  void OnTriggerExited(Engine::Physics::Collider& other) override;

  // Breaks `piece` off its toy; a piece that already has a body of its own is left alone.
  void ReleaseToyPart(Engine::SceneObject& piece);
  // Completed passes of a piece through the volume; -1 when it never entered.
  int EnterCount(const Engine::SceneObject& piece) const;
  // The colour of a piece's first renderer (grey without one).
  static Engine::Color GetInnerColor(const Engine::SceneObject& piece);
  // The same hue and value, the saturation times 1 + multiplier.
  static Engine::Color IncreaseSaturation(Engine::Color color, float multiplier);

  Engine::ObjectRef<Core::Settings> settings;  // the sound switch
  float force = 0.05f;                          // upward impulse per piece and physics step, first pass
  int maxEnterCount = 1;                        // passes after which a piece breaks off
  int partLifeTime = 10;                        // shrink steps of a broken piece, one a second
  float effectProbability = 0.2f;               // chance of an effect per broken piece
  float innerColorSaturationMultiplier = 0.2f;  // saturation boost of the effect colour

 private:
  Engine::Coroutine ScaleDownCoroutine(Engine::ObjectRef<Engine::SceneObject> piece, long identity);
  void PlaySoundEffect(const ToyMetadata* metadata);
  void PlayEffect(const ToyMetadata* metadata, Engine::Color color, glm::vec3 position);

  static constexpr float OneSecond = 1;  // game time between shrink steps
  std::map<long, int> _toyEnterCounter;  // piece identity → completed passes
  glm::vec3 _cameraPosition{0.0f};       // the main camera's, at start
  Engine::ObjectRef<Engine::Audio::AudioSource> _toySoundEffectSource;
};

}  // namespace Vessik::Toys
