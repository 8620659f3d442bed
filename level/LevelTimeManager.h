#pragma once
// The level's countdown in whole seconds, and the game's one pause switch.
// - Pause: PauseGame sets the engine's time scale to 0 and then
//   IsGamePaused; UnPauseGame sets it back to 1 and clears the flag. Every
//   set of the flag raises GamePauseStateChanged, also when it does not
//   change. The flags live in the running game, so a new game starts unpaused.
// - Tick, every frame: nothing on level 1, at a count of 0 or below, or while
//   the countdown is stopped; otherwise once game time is more than 1 s past
//   the last tick, the tick is now (the rest of the frame is dropped) and it
//   swallows one second of a freeze or takes one from the count. Game time
//   stands still at time scale 0, so a paused game does not count down.
// - Every set of the count raises TimeChanged after, in this order:
//   IsTimeFinished (count ≤ 0; true raises TimeFinished), the surprised
//   rule (at most half the level's start time left, on a multiple of the
//   interval), then at time-up the rank falls, the game pauses and the
//   time's-up popup opens, whose negative action gives up (fail flag, fail
//   event, fail popup); else a surprised moment raises IsTimeDecreased.
// - StopCountdown (the board was cleared): the count stands still until the
//   next level starts, so a won level never times out.
// - Starting, and every level start and restart it listens to, unpause the
//   game (time scale and flag together) and count the next tick a full
//   second from then, lifting a stop.
#include <cstdint>

#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/Singleton.h"
#include "level/FailStatusHolder.h"
#include "level/LevelProgress.h"
#include "level/SkillRank.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"

namespace Vessik::Levels {

class LevelTimeManager : public Core::Singleton<LevelTimeManager> {
 public:
  static constexpr std::int32_t FreshMinute = 60;  // seconds, bought or granted at time-up

  static void PauseGame();
  static void UnPauseGame();
  static bool IsGamePaused();
  static void SetIsGamePaused(bool paused);
  static Engine::Event<bool>& GamePauseStateChanged();
  static bool IsTimeFinished();
  static Engine::Event<>& TimeFinished();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

  // The level controller's events: each unpauses and restarts the count's second.
  void ListenTo(Engine::Event<>& levelStart, Engine::Event<>& levelRestart);
  // A new level's countdown from the skill rank: no freeze, count and start time.
  void ResetTimer();
  std::int32_t LevelTime() const { return _levelTime; }
  void SetLevelTime(std::int32_t time);
  float FrozenTimeCounter() const { return _frozenTimeCounter; }
  void SetFrozenTimeCounter(float ticks);
  std::int32_t ExtraOneMinuteCost() const { return extraOneMinuteCost; }
  // A fresh minute for gold; nothing when gold is short.
  void BuySixtySeconds();
  // A fresh minute after a rewarded video.
  void EarnSixtySec();
  // The freeze power-up was used: its cooldown in ticks to swallow.
  void FreezeTimer();
  // Starts the extra-time booster's animation.
  void IsExtraTimePowerUpUsed();
  // The animation reached the timer: the booster's seconds are added.
  void SetLevelTimeExtraTimePowerUp();
  void StopCountdown() { _isCountdownStopped = true; }
  bool IsCountdownStopped() const { return _isCountdownStopped; }

  Engine::Event<std::int32_t> TimeChanged;   // the new count
  Engine::Event<bool> FreezeStateChanged;    // a freeze is running
  Engine::Event<> SixtySecondsEarned;
  Engine::Event<> IsTimeDecreased;           // the mascot's surprised moment
  Engine::Event<> ExtraTimePowerUpAnimStart;

  Engine::ObjectRef<FailStatusHolder> failStatusHodler;  // marked when the player gives up
  Engine::ObjectRef<LevelProgress> levelProgress;        // no countdown on level 1
  std::int32_t extraOneMinuteCost = 100;                 // gold; set from the Costs setting
  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<Economy::PowerUp> freezeTime;        // its cooldown is the freeze, in ticks
  Engine::ObjectRef<Economy::PowerUp> extraTime;         // its repeat count is the booster's seconds
  Engine::ObjectRef<UI::Popup> failedPopup;
  Engine::ObjectRef<UI::Popup> timeIsUpPopup;
  Engine::ObjectRef<SkillRank> currentSkillRank;         // level times; the fall at time-up
  std::int32_t _suprisedAnimationRepeatingInterval = 15;  // seconds between surprised moments

 private:
  struct SharedState {
    bool isGamePaused = false;
    bool isTimeFinished = false;
    Engine::Event<bool> gamePauseStateChanged;
    Engine::Event<> timeFinished;
  };
  static SharedState& Shared();
  static void SetIsTimeFinished(bool finished);

  void StartCounting();
  void TimeIsUp();
  void GiveUp();
  bool IsTutorialLevel() const;

  float _frozenTimeCounter = 0;       // ticks still to swallow
  double _lastTime = 0;               // game time of the last tick
  std::int32_t _levelTime = 0;        // seconds left
  std::int32_t _levelTimeLast = 0;    // the level's start time from the skill rank
  bool _isTimeDecreased = false;
  bool _isCountdownStopped = false;   // the board was cleared; until the next level start
  Engine::Connection freezeUsed;      // freezeTime.OnUse while enabled
  Engine::Connection levelStarted;
  Engine::Connection levelRestarted;
};

}  // namespace Vessik::Levels
