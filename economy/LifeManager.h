#pragma once
// The lives manager. A level costs one life; lives come back one per
// freeLifeInterval minutes of wall-clock time, also while the game is closed.
// Level 1 and unlimited-lives periods are free.
// - Start: the refill for the time away, one life per whole interval since
//   the clock's moment; when any came back, the clock restarts now, before
//   they are added (at full lives it restarts anyway when a life is taken).
// - While lives are short, the seconds to the next life are recomputed after
//   every second of real time, so the countdown and the grants follow the
//   wall clock also while the game is paused. A recompute of exactly 0
//   restarts the clock and the next frame grants the life. A recompute that
//   finds the moment already passed grants at once, before announcing any
//   countdown, one life per whole interval passed (up to the maximum) and
//   moves the clock on by those intervals, keeping the partial one. No
//   countdown below 0 or above one interval is announced.
// - A clock moment later than now by up to a day (the wall clock was set
//   back) is kept: no life comes until the clock passes it again. Further
//   ahead it is damaged and restarts now (FutureMoment.h).
// - Out of lives, IsThereLife and TakeOneLife pause the game and open the
//   out-of-lives popup with the caller's actions at sorting order 99.
// Wall-clock arithmetic is in 64-bit ticks; results saturate into 32 bits.
#include <cstdint>
#include <functional>

#include "economy/FreeLifeLog.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "foundation/Singleton.h"
#include "level/LevelProgress.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"

namespace Vessik::Economy {

class LifeManager : public Core::Singleton<LifeManager> {
 public:
  using Action = std::function<void()>;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPauseChanged(bool paused) override;

  // May a level start? Level 1, an unlimited period or a life left; else the
  // game pauses, the out-of-lives popup opens and the answer is false.
  bool IsThereLife(Action lifeBought = {}, Action negative = {});
  // Takes a life for a start or restart (none on level 1 or in an unlimited
  // period). Out of lives: as IsThereLife, and false.
  bool TakeOneLife(Action lifeBought = {}, Action negative = {});
  // The add-life button: the lives popup, or the out-of-lives one at 0 lives.
  void OnAddLifeButtonClicked();
  // Adds one interval to the remaining time.
  void ResetRemainingTime();

  std::int32_t RemainingTime() const { return _remainingTime; }  // seconds
  std::int64_t FreeLifeInterval() const;                        // seconds
  std::int32_t Amount() const { return life->Amount(); }
  std::int32_t Maximum() const { return life->Maximum(); }

  Engine::Event<std::int32_t> RemainingTimeChanged;  // seconds to the next life

  Engine::ObjectRef<Resource> life;                        // the lives; its maximum is the full set
  Engine::ObjectRef<UnlimitedLives> unlimitedLives;        // the running unlimited-lives period
  Engine::ObjectRef<FreeLifeLog> freeLifeLog;              // the clock's moment
  Engine::ObjectRef<UI::Popup> lifePopup;                  // key: lives popup, shown while lives remain
  Engine::ObjectRef<UI::Popup> lifePopupExtended;          // key: out-of-lives popup
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // read for the current level
  bool firstPlay = true;                                   // once per run; read and cleared by the leaderboard
  std::int32_t freeLifeInterval = 30;                      // minutes; below 1 counts as 1

 private:
  bool IsFreeToPlay();
  void OnLifeChanged(std::int32_t amount);
  void RefillForTimeAway(std::int64_t secondsAway);
  // The recompute: seconds until the clock's moment plus one interval.
  void SetRemainingTime();
  void StoreRemainingTime(std::int64_t seconds);
  void GrantNextLife();
  void GrantOverdueLives();
  // A clock more than a day ahead is damaged: it restarts now, and is saved.
  void MendDamagedClock();
  std::int64_t SecondsSinceClock() const;
  void OpenOutOfLivesPopup(Action lifeBought, Action negative);
  // Opens a lives popup by key at sorting order 99; skipped without a popup manager.
  void ShowLifePopup(const Engine::ObjectRef<UI::Popup>& key, Action positive, Action negative);
  // Schedules a random "lives are full" reminder, not repeatable.
  void ScheduleLivesReminder(std::int64_t delaySeconds);

  bool _isFullLife = false;         // lives at or above the maximum
  float _lastTime = 0;              // real time of the last recompute
  std::int32_t _remainingTime = 0;  // seconds until the next life
  Engine::Connection lifeChanged;   // to the lives' ValueChanged while enabled
};

}  // namespace Vessik::Economy
