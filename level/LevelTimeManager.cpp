/*
 * Counts a level down one second per tick in OnFrame and passes the new time to SetLevelTime,
 * which handles running out and tells listeners. The paused and finished flags, with their events,
 * sit in one module of the running game, so the static functions need no instance. ResetTimer sets
 * the seconds while StartCounting only restarts the clock, so a new timed level needs both.
 */
#include "level/LevelTimeManager.h"

#include "board/ToyPool.h"
#include "foundation/analytics/EventKeyController.h"
#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::Levels {

LevelTimeManager::SharedState& LevelTimeManager::Shared() { return Engine::Game::Current().Module<SharedState>(); }

void LevelTimeManager::PauseGame() {
  Engine::Time::SetScale(0);
  SetIsGamePaused(true);
}

void LevelTimeManager::UnPauseGame() {
  Engine::Time::SetScale(1);
  SetIsGamePaused(false);
}

bool LevelTimeManager::IsGamePaused() { return Shared().isGamePaused; }

void LevelTimeManager::SetIsGamePaused(bool paused) {
  // Stored before the event, so a handler that asks IsGamePaused gets the new state.
  Shared().isGamePaused = paused;
  Shared().gamePauseStateChanged.Invoke(paused);
}

Engine::Event<bool>& LevelTimeManager::GamePauseStateChanged() { return Shared().gamePauseStateChanged; }

bool LevelTimeManager::IsTimeFinished() { return Shared().isTimeFinished; }

Engine::Event<>& LevelTimeManager::TimeFinished() { return Shared().timeFinished; }

void LevelTimeManager::SetIsTimeFinished(bool finished) {
  Shared().isTimeFinished = finished;
  // Going back to false is silent; a later positive time clears the flag this way.
  if (finished) Shared().timeFinished.Invoke();
}

void LevelTimeManager::OnEnabled() {
  if (freezeTime) freezeUsed = freezeTime->OnUse.Subscribe(*this, [this] { FreezeTimer(); });
}

void LevelTimeManager::OnDisabled() { freezeUsed.Disconnect(); }

void LevelTimeManager::OnStart() { StartCounting(); }

void LevelTimeManager::ListenTo(Engine::Event<>& levelStart, Engine::Event<>& levelRestart) {
  levelStarted = levelStart.Subscribe(*this, [this] { StartCounting(); });
  levelRestarted = levelRestart.Subscribe(*this, [this] { StartCounting(); });
}

void LevelTimeManager::StartCounting() {
  UnPauseGame();
  _isCountdownStopped = false;
  _lastTime = Engine::Time::GameTimePrecise();
}

bool LevelTimeManager::IsTutorialLevel() const { return levelProgress && levelProgress->CurrentLevel() == 1; }

void LevelTimeManager::OnFrame() {
  // Stopping at zero keeps TimeIsUp from running again on the following frames.
  if (_isCountdownStopped || _levelTime <= 0 || IsTutorialLevel()) return;
  double now = Engine::Time::GameTimePrecise();
  if (!(now > _lastTime + 1)) return;
  // The next tick is measured from this frame: after 10.0, a frame at 11.02 counts, and the next
  // must come after 12.02. A long frame still takes off a single second.
  _lastTime = now;
  // A frozen tick uses up the freeze instead of the level time, so a counter of 10 holds the time
  // for ten ticks.
  if (_frozenTimeCounter > 0) {
    SetFrozenTimeCounter(_frozenTimeCounter - 1);
  } else {
    SetLevelTime(_levelTime - 1);
  }
}

void LevelTimeManager::SetLevelTime(std::int32_t time) {
  _levelTime = time;
  SetIsTimeFinished(time <= 0);
  std::int32_t interval = _suprisedAnimationRepeatingInterval;
  // With 120 seconds at the reset and an interval of 10, this holds at 60, 50 and so on down to
  // 10. The check for a positive interval must come first, as the remainder by zero is undefined.
  _isTimeDecreased = interval > 0 && _levelTimeLast * 0.5 >= time && time % interval == 0;
  if (IsTimeFinished()) {
    TimeIsUp();
  } else if (_isTimeDecreased) {
    IsTimeDecreased.Invoke();
    _isTimeDecreased = false;
  }
  TimeChanged.Invoke(time);
}

void LevelTimeManager::TimeIsUp() {
  // The rank drops when the time runs out, before the player answers the popup; the fail status
  // waits for GiveUp.
  if (currentSkillRank) currentSkillRank->DecreaseRank();
  PauseGame();
  if (auto* popups = UI::PopupManager::Instance()) {
    popups->Show(timeIsUpPopup.Get(), nullptr, [this] { GiveUp(); }, UI::PopupSortingOrder::Default);
  }
}

void LevelTimeManager::GiveUp() {
  if (failStatusHodler) failStatusHodler->SetFailStatus(true);
  if (auto* events = Analytics::EventKeyController::Instance()) {
    auto* pool = Toys::ToyPool::Instance();
    events->SetLevelFailEvent(pool ? pool->ToyCount() : 0, "time_is_up");
  }
  if (auto* popups = UI::PopupManager::Instance()) {
    popups->Show(failedPopup.Get(), nullptr, nullptr, UI::PopupSortingOrder::Default);
  }
}

void LevelTimeManager::SetFrozenTimeCounter(float ticks) {
  _frozenTimeCounter = ticks;
  FreezeStateChanged.Invoke(_frozenTimeCounter > 0);
}

void LevelTimeManager::ResetTimer() {
  // Cleared first, so a freeze left from the last level does not hold up the new one.
  SetFrozenTimeCounter(0);
  std::int32_t time = currentSkillRank && levelProgress
                          ? currentSkillRank->GetLevelTime(levelProgress->CurrentLevel(), 0)
                          : SkillRank::FallbackSeconds;
  SetLevelTime(time);
  _levelTimeLast = time;
  Engine::Log::Info("Level time from skill rank: {0}", _levelTime);
}

void LevelTimeManager::BuySixtySeconds() {
  if (!gold || gold->Amount() < extraOneMinuteCost) return;
  gold->Decrease(extraOneMinuteCost);
  // Replaces the time instead of adding to it, and clears the finished flag before the game runs
  // again.
  SetLevelTime(FreshMinute);
  SixtySecondsEarned.Invoke();
  UnPauseGame();
  Analytics::EventSender::Send("rew_extra_time");
}

void LevelTimeManager::EarnSixtySec() {
  SetLevelTime(FreshMinute);
  SixtySecondsEarned.Invoke();
  UnPauseGame();
  Analytics::EventSender::Send("daily_60_seconds");
}

void LevelTimeManager::FreezeTimer() {
  // A second use during a freeze starts the full duration again; the two do not add up.
  SetFrozenTimeCounter(freezeTime ? freezeTime->CooldownDuration() : 0);
  Analytics::EventSender::Send("use_freeze_time");
}

void LevelTimeManager::IsExtraTimePowerUpUsed() {
  ExtraTimePowerUpAnimStart.Invoke();
  Analytics::EventSender::Send("use_time_boost");
}

void LevelTimeManager::SetLevelTimeExtraTimePowerUp() {
  // Adds to what is left: 100 seconds and a count of 30 give 130. The halfway mark in SetLevelTime
  // stays based on the time set at the reset.
  if (extraTime) SetLevelTime(_levelTime + extraTime->IterationCount());
}

}  // namespace Vessik::Levels
