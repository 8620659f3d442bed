#pragma once
// The pair board's match zone: a trigger volume before the board with two
// slots and a merge point. A thrown toy that lands here inside its control
// window goes to the nearer slot (slot 1); its partner, of the same toyId,
// to slot 2; both are pulled to the merge point and removed, paying stars by
// the combo and asking for an interstitial. Any other toy is pushed back.
// The pair hint fills both slots through AutoMatch, without the window.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/ToyMovement.h"
#include "economy/Resource.h"
#include "foundation/Settings.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListeners.h"
#include "platform/services/VibrationService.h"

namespace Vessik::Toys {

class Matcher : public Engine::Component, public Engine::Physics::TriggerListener {
 public:
  using ToyList = std::vector<Engine::ObjectRef<Engine::SceneObject>>;

  inline static const std::string EmptySlotId;
  static constexpr float NopeVibrationInterval = 1;  // game seconds between refusal vibrations
  static constexpr float SinkPause = 0.1f;           // seconds before the merged toy sinks
  static constexpr float SinkDuration = 1;
  static constexpr float SinkDepth = 5;              // world units below the merge point, along its up axis

  void OnStart() override;
  void OnDestroyed() override;

  void OnTriggerEntered(Engine::Physics::Collider& other) override;
  void OnTriggerStaying(Engine::Physics::Collider& other) override;
  void OnTriggerExited(Engine::Physics::Collider& other) override;

  void SetFirstToy(ToyMovement& toy, const std::string& toyId);
  void SetSecondToy(ToyMovement& toy, bool playSoundEffect);
  void SwapSlots();
  static glm::vec3 GetSizeOffset(const Engine::Physics::Collider* collider);
  void PlayNopeVibration();
  void EmptyFirstSlot();
  void OnLevelRestart();
  // Fills the slots from `toys` (of one kind) without the control window;
  // the number of toys taken. A toy already in a slot is not taken again.
  int AutoMatch(const std::string& toyId, const ToyList& toys);

  ToyMovement* ToyInFirstSlot() const { return _toyInFirstSlot.Get(); }
  const std::string& ToyIdInFirstSlot() const { return _toyIdInFirstSlot; }
  glm::vec3 MergePosition() const { return mergePoint ? mergePoint->Position() : transform().Position(); }
  glm::quat MergeRotation() const { return mergePoint ? mergePoint->Rotation() : transform().Rotation(); }

  Engine::Event<> Matched;
  Engine::Event<glm::vec3, glm::quat> ToyPlaced;  // the slot reached
  Engine::Event<> ToyMovedOntoMatcher;

  Engine::ObjectRef<Engine::Audio::AudioClip> correctMatchAudioClip;  // authored
  Engine::ObjectRef<Core::Settings> settings;                         // authored: sound and vibration switches
  Engine::ObjectRef<Core::UserData> userData;                         // authored: the edition, read at each merge
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;             // authored; held
  Engine::ObjectRef<Engine::Transform> firstSlot;                     // authored
  Engine::ObjectRef<Engine::Transform> secondSlot;                    // authored
  Engine::ObjectRef<Engine::Transform> mergePoint;                    // authored
  bool twoSidedShredder = false;                                      // authored
  float animationDuration = 0.2f;                                     // seconds: every slot and merge move
  glm::vec3 force{-1.25f, 0, 2};                                      // velocity change of a refused toy
  Engine::ObjectRef<Economy::Resource> starResource;                  // authored: the level's stars

 private:
  static ToyMovement* MovementOf(Engine::Physics::Collider& collider);
  static std::string ToyIdOf(const ToyMovement& toy);
  bool IsVibrationOn() const { return settings && settings->IsVibrationOn(); }
  void Vibrate(Engine::Services::Vibration kind) const;
  void PutIntoFirstSlot(ToyMovement& toy);
  void PutIntoSecondSlot(ToyMovement& toy);
  void ArriveInSecondSlot(ToyMovement& toy);
  void ArriveAtMergePoint(ToyMovement& toy);
  bool IsInFirstSlot(const ToyMovement& toy) const;
  bool IsTaken(const ToyMovement& toy) const;
  void Sink(ToyMovement& toy);

  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;
  float _lastNopeVibrationTime = 0;
  std::shared_ptr<const Engine::LifeToken> _toyInstanceInFirstSlot;  // identity, kept past the toy's end
  Engine::ObjectRef<ToyMovement> _toyInFirstSlot;
  std::string _toyIdInFirstSlot;
  std::vector<Engine::ObjectRef<ToyMovement>> _toysInSecondSlot;  // taken, on their way to the merge point
  Engine::Connection _restart;
};

}  // namespace Vessik::Toys
