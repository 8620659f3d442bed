/*
 * Turns one saved moment, the life clock, into a countdown and into granted lives.
 * SetRemainingTime is the hub: start-up, the frame loop, taking a life and a change in the number
 * of lives all lead to it, and it either announces the seconds left or grants what is overdue.
 * Changing the life count re-enters this code through the ValueChanged subscription, so the clock
 * has to be right before the count is touched. The remaining entry points decide whether a level
 * may start, open the lives popups and schedule a reminder when the game is paused.
 */
#include "economy/LifeManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/FutureMoment.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "social/NotificationContent.h"
#include "social/NotificationControllerAndroid.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::Economy {

namespace {
constexpr std::int64_t ReminderThresholdSeconds = 100;
constexpr std::int64_t TicksPerSecond = Engine::TimeSpan::TicksPerSecond;

// Values outside the 32-bit range stick to its nearest end instead of wrapping, so a huge absence
// can not turn into a negative number of lives.
std::int32_t SaturateToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void LifeManager::OnEnabled() {
  lifeChanged = life->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnLifeChanged(amount); });
}

void LifeManager::OnDisabled() { lifeChanged.Disconnect(); }

void LifeManager::OnStart() {
  MendDamagedClock();
  std::int64_t ticksAway = (Engine::Clock::NowUtc() - freeLifeLog->LastLifeConsumedDateTime()).ticks;
  // _remainingTime is 0 until a first recompute, so normally a clock moment in the past takes the
  // refill branch, even when less than one interval has passed and the refill comes to 0 lives. A
  // moment ahead of now gives negative ticks and only recomputes.
  if (ticksAway > static_cast<std::int64_t>(_remainingTime) * TicksPerSecond) {
    RefillForTimeAway(ticksAway / TicksPerSecond);
  } else {
    SetRemainingTime();
  }
  _lastTime = Engine::Time::RealTime();
  // Called directly because the refill may have changed nothing; this sets the full-lives flag and
  // announces the first countdown.
  OnLifeChanged(life->Amount());
}

// With a 1800-second interval, 4000 seconds away give 4000 / 1800 = 2 lives, and the 400 seconds
// left over are dropped by the clock restart. With 0 lives the clock is left alone, so the time
// already waited still counts.
void LifeManager::RefillForTimeAway(std::int64_t secondsAway) {
  std::int64_t lives = secondsAway / FreeLifeInterval();
  // The next life is due one full interval after start-up. The clock
  // restarts before the lives come, so the recompute they trigger counts
  // from it and finds nothing overdue.
  if (lives >= 1) freeLifeLog->ResetLastLifeConsumedDateTime();
  life->Increase(SaturateToInt32(lives));
  if (life->Amount() >= life->Maximum()) return;
  Engine::Log::Info("lives:" + std::to_string(lives));
}

void LifeManager::OnFrame() {
  // At full lives the countdown may rest at 0; without this return each frame would grant another
  // life.
  if (_isFullLife) return;
  if (_remainingTime <= 0) {
    GrantNextLife();
    return;
  }
  if (Engine::Time::RealTime() - _lastTime > 1) {
    _lastTime = Engine::Time::RealTime();
    SetRemainingTime();
  }
}

void LifeManager::GrantNextLife() {
  StoreRemainingTime(_remainingTime + FreeLifeInterval());
  life->Increase(1);
}

// With a 1800-second interval and a clock 4000 seconds old, 2 lives are due, the clock moves on by
// 3600 seconds, and the recompute then shows 1400 seconds left.
void LifeManager::GrantOverdueLives() {
  // Back from the background, a pause or a long frame: all due lives at
  // once. The clock moves on first, keeping the partial interval, so the
  // recompute the lives trigger is not overdue again.
  std::int64_t due = SecondsSinceClock() / FreeLifeInterval();
  Engine::DateTime moment = freeLifeLog->LastLifeConsumedDateTime();
  freeLifeLog->SetLastLifeConsumedDateTime(moment.AddTicks(due * FreeLifeInterval() * TicksPerSecond));
  life->Increase(SaturateToInt32(due));
}

void LifeManager::OnLifeChanged(std::int32_t amount) {
  // Set before the recompute, which may grant lives and re-enter this method. The nested call then
  // leaves the newer flag in place; setting it afterwards would overwrite it from the older
  // amount.
  _isFullLife = amount >= life->Maximum();
  SetRemainingTime();
}

void LifeManager::SetRemainingTime() {
  MendDamagedClock();
  Engine::DateTime now = Engine::Clock::NowUtc();
  std::int64_t interval = FreeLifeInterval() * TicksPerSecond;
  std::int64_t ticksLeft = (freeLifeLog->LastLifeConsumedDateTime() - now).ticks + interval;
  // Division toward zero turns a moment passed by less than a second into 0, so that case takes
  // the path where the next frame grants the life. Only a moment passed by a full second or more
  // is negative and counts as overdue.
  std::int64_t secondsLeft = ticksLeft / TicksPerSecond;  // toward zero
  if (secondsLeft < 0 && life->Amount() < life->Maximum()) {
    GrantOverdueLives();  // the grant comes before any countdown is shown
    return;
  }
  // A clock ahead of now shows one interval until the wall clock passes it.
  StoreRemainingTime(std::clamp<std::int64_t>(secondsLeft, 0, FreeLifeInterval()));
  if (secondsLeft == 0) freeLifeLog->ResetLastLifeConsumedDateTime();
}

void LifeManager::StoreRemainingTime(std::int64_t seconds) {
  _remainingTime = SaturateToInt32(seconds);
  RemainingTimeChanged.Invoke(_remainingTime);
}

void LifeManager::MendDamagedClock() {
  Engine::DateTime now = Engine::Clock::NowUtc();
  if (!IsDamagedFutureMoment(freeLifeLog->LastLifeConsumedDateTime(), now)) return;
  Engine::Log::Warning("The life clock of {} is more than a day ahead of now; it restarts now", freeLifeLog->Name());
  freeLifeLog->SetLastLifeConsumedDateTime(now);
}

std::int64_t LifeManager::SecondsSinceClock() const {
  return (Engine::Clock::NowUtc() - freeLifeLog->LastLifeConsumedDateTime()).ticks / TicksPerSecond;
}

// The lower bound of one minute also keeps the divisions by this interval from dividing by zero.
std::int64_t LifeManager::FreeLifeInterval() const { return std::int64_t{std::max(freeLifeInterval, 1)} * 60; }

bool LifeManager::IsFreeToPlay() {
  // An unset levelProgress or unlimitedLives counts as not free, so a life is then needed.
  bool firstLevel = levelProgress && levelProgress->CurrentLevel() == 1;
  return firstLevel || (unlimitedLives && unlimitedLives->HaveUnlimitedLives());
}

bool LifeManager::IsThereLife(Action lifeBought, Action negative) {
  if (IsFreeToPlay() || life->Amount() > 0) return true;
  OpenOutOfLivesPopup(std::move(lifeBought), std::move(negative));
  return false;
}

bool LifeManager::TakeOneLife(Action lifeBought, Action negative) {
  if (IsFreeToPlay()) return true;
  if (life->Amount() <= 0) {
    OpenOutOfLivesPopup(std::move(lifeBought), std::move(negative));
    return false;
  }
  // The clock runs only while lives are short: it starts with the first life taken.
  if (life->Amount() == life->Maximum()) freeLifeLog->SetLastLifeConsumedDateTime(Engine::Clock::NowUtc());
  // The decrease triggers a recompute, so it must follow the clock restart above. With an old
  // moment still in place, that recompute would find lives overdue and hand the life straight
  // back.
  life->Decrease(1);
  SetRemainingTime();
  return true;
}

void LifeManager::OnAddLifeButtonClicked() {
  if (life->Amount() >= life->Maximum()) return;
  ShowLifePopup(life->Amount() > 0 ? lifePopup : lifePopupExtended, {}, {});
}

void LifeManager::ResetRemainingTime() {
  StoreRemainingTime(_remainingTime + FreeLifeInterval());
}

void LifeManager::OnPauseChanged(bool paused) {
  if (!paused) return;
  // Seconds until lives are full.
  std::int64_t livesShort = static_cast<std::int64_t>(life->Maximum()) - life->Amount();
  // The running countdown covers the first missing life and each further one adds an interval: 600
  // seconds left with 3 lives short gives 600 + 2 * 1800 = 4200. At full lives the factor is -1,
  // so a countdown of at most one interval gives no reminder.
  std::int64_t delay = _remainingTime + FreeLifeInterval() * (livesShort - 1);
  if (delay > ReminderThresholdSeconds) ScheduleLivesReminder(delay);
}

void LifeManager::OpenOutOfLivesPopup(Action lifeBought, Action negative) {
  Levels::LevelTimeManager::PauseGame();
  ShowLifePopup(lifePopupExtended, std::move(lifeBought), std::move(negative));
}

void LifeManager::ShowLifePopup(const Engine::ObjectRef<UI::Popup>& key, Action positive, Action negative) {
  if (!UI::PopupManager::InstanceExists()) {
    Engine::Log::Warning("No popup manager in the scene: the lives popup {} is not shown", key ? key->Name() : "");
    return;
  }
  UI::PopupManager::Instance()->Show(key.Get(), std::move(positive), std::move(negative),
                                     UI::PopupSortingOrder::Default);
}

void LifeManager::ScheduleLivesReminder(std::int64_t delaySeconds) {
  auto message = Notifications::NotificationContent::GetRandomLifeMessage();
  Notifications::NotificationControllerAndroid::CreateNotification(message.Title, message.Text, delaySeconds, false);
}

}  // namespace Vessik::Economy
