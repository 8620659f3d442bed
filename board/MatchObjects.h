#pragma once
// The slot rack of Tavolin and Palomir (its scene object carries the tag
// "Matcher"). A sent toy is inserted right after the last rack toy of its
// kind (or at the end) and flies into its slot in 0.15 s while the toys
// behind it slide one slot on.
// Merging:
// - Each arrival tests the kind of the toy that arrived: when exactly
//   toyCountToMerge toys of it stand in the rack, all arrived, they merge.
// - One merge runs at a time and claims its toys; when it ends the rack is
//   tested again for any complete kind, so three equal toys never stay
//   unmerged (a send during a merge, the hint, a restored rack).
// - A merge: the outer two toys step aside, then move onto the middle one
//   (0.225 s); then Matched, the combo stars and their sound, the peek
//   vibration, the stars grow by the combo count before the combo rises,
//   the toys are destroyed, the gap closes, and an interstitial is asked for.
// A rack full of toys that all arrived, with no merge, stops play: the
// out-of-boxes popup opens with the game paused; declining it fails the level.
// ClearSlotsList (a level restart, heard from the level controller, and the
// rescue) stops every merge and flight,
// so nothing of the old rack pays later and input is never left blocked.
// The hint puts the rest of one kind into the rack: the kind with the most
// toys there (a tie goes to the group further left), or on an empty rack a
// random kind whose toys all rest on the board. The hint button pulses 6 s
// of game time after the rack's start, every send, restore and hint, then
// every 4 s, while the hint is unlocked and in stock when that wait begins.
// The rescue sends every rack toy back to the board, even while paused.
// All motion of the rack runs on game time.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "board/ToyPicker.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/Settings.h"
#include "foundation/Singleton.h"
#include "level/FailStatusHolder.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "ui/Popup.h"

namespace Vessik::Tavolin {

class MatchObjects : public Core::Singleton<MatchObjects> {
 public:
  using ToyList = std::vector<Engine::ObjectRef<Engine::SceneObject>>;
  static constexpr float ToyMoveDuration = 0.15f;  // seconds: every move and shift into a slot
  static constexpr float HintPulseFirstWait = 6;   // seconds of game time
  static constexpr float HintPulseInterval = 4;    // seconds of game time

  void OnStart() override;
  void OnDestroyed() override;

  // A toy the player let go over itself.
  void SendToyToSlots(ToyPicker& toy);
  // A toy of a restored board; a full rack sends it back to the board instead.
  void GameLoadSendToyToSlots(Engine::SceneObject& toy);
  // False while a merge runs or a toy is on its way into the rack; else
  // whether every slot holds a toy.
  bool IsSlotsAreFull() const;
  // Empties the rack list and stops what runs on it (see above).
  void ClearSlotsList();
  // The rack's toys in slot order.
  const ToyList& GetTavolinObjectList() const { return _toysInSlots; }
  bool IsMatching() const { return _isMatching; }
  // Raises HintButtonStateChanges: fewer kinds in the rack than slots − 1.
  void MatchHintButtonInteractable();

  // The hint set: false (and an empty list) when there is none.
  bool GetTavolinHintTransforms(ToyList& toys) const;
  // Places the hint set into the rack; false when there was none to move.
  bool UseTavolinHint();
  // The out-of-boxes rescue: every rack toy back to the board, then ClearSlotsList.
  void TavolinZoneClearList();
  // Stops the running hint pulse task and starts a new one.
  void RestartHintButtonAnim();

  // Steps of the rack, shared with the hint and the restore.
  int AddToyToList(Engine::SceneObject& toy);
  void Move(int index, const ToyList& toys);
  void Shift(int index);
  void PlaceToSlot(const ToyList& toys);
  bool ShouldBeMerged(Engine::SceneObject& toy, int& firstIndex, ToyList& matchedToys) const;
  void MergeToys(ToyList matchedToys, int firstIndex);
  void SlotsAreFull();

  Engine::Event<glm::vec3> Matched;                 // the merge point, before the toys go
  Engine::Event<Engine::SceneObject&> ToySentToSlot;
  Engine::Event<bool> OnToyMovingToSlot;            // false when a move starts, true when it ends
  Engine::Event<bool> HintButtonStateChanges;
  Engine::Event<> ClearSlots;

  std::int32_t toyCountToMerge = 3;                      // equal toys that merge; at least 3
  std::vector<Engine::ObjectRef<Engine::Transform>> slots;  // authored: the rack, left to right
  Engine::ObjectRef<Core::Settings> settings;            // authored: sound and vibration switches
  Engine::ObjectRef<Levels::FailStatusHolder> failStatusHolder;  // authored: set on giving up
  Engine::ObjectRef<Economy::Resource> stars;            // authored: the level's stars
  Engine::ObjectRef<UI::Popup> failedPopup;              // authored keys
  Engine::ObjectRef<UI::Popup> outOfBoxPopup;
  Engine::ObjectRef<Engine::Audio::AudioClip> starSound;        // authored: merge
  Engine::ObjectRef<Engine::Audio::AudioClip> moveToySoundClip;  // authored: send
  Engine::ObjectRef<Engine::Audio::AudioClip> putSoundClip;      // authored: arrival
  Engine::ObjectRef<Engine::Audio::AudioSource> toyAudioSource;  // authored: send and arrival sounds
  Engine::ObjectRef<Engine::Audio::AudioSource> starAudioSource; // authored: merge sound
  Engine::ObjectRef<Economy::PowerUp> pairHint;           // authored: the hint power-up
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // authored: the current level

 private:
  void Arrive(const ToyList& toys);
  bool MergeAnyCompleteKind();
  void MergeStep(const ToyList& matchedToys, int firstIndex, glm::vec3 mergePoint);
  int IndexOf(const Engine::SceneObject& toy) const;
  bool IsFlying(const Engine::SceneObject& toy) const;
  int ToysInSlotCount() const;
  void PlayOnce(const Engine::ObjectRef<Engine::Audio::AudioSource>& source,
                const Engine::ObjectRef<Engine::Audio::AudioClip>& clip) const;
  void StopMotion();
  Engine::Coroutine HintButtonAnim();

  ToyList _toysInSlots;  // slot order: the toy at i stands in slots[i] once its move ends
  ToyList _flying;       // sent or shifted into the rack, not yet arrived
  ToyList _mergingToys;  // claimed by the running merge
  bool _isMatching = false;
  Engine::Tweens::Sequence _sequence;                 // the running merge
  std::vector<Engine::Tweens::Sequence> _flights;     // moves into the rack
  Engine::TaskId _hintButtonAnimCoroutine = 0;         // the running pulse task, or 0
  Engine::Connection levelRestart;                     // ClearSlotsList, which also recomputes the hint state
};

}  // namespace Vessik::Tavolin
