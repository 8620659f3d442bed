/*
 * Opens a full chest in two stages. OpenChest checks the chest, draws the rewards into `_powerUp`,
 * `_powerUpRewardCount` and `_goldRewardCount`, and has the claim popup show them; Claim, passed
 * along as a callback, marks the chest opened and pays out what those members hold.
 * CalculateRewards must therefore run before SetClaimRewardsPopup and Claim, or they would work
 * with old or empty values.
 */
#include "ui/ChestOpenPopupController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/LevelTimeManager.h"
#include "level/SceneLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "ui/ChestProgress.h"
#include "ui/PopupManager.h"
#include "ui/UIAnimation.h"

namespace Vessik::UI {

void ChestOpenPopupController::OnStart() {
  _audioSource = Owner().Get<Engine::Audio::AudioSource>();
  // The claim popup's controller is reached through the popup manager; if a link is missing the
  // reference stays empty and SetClaimRewardsPopup does nothing.
  auto* popups = PopupManager::Instance();
  PopupController* claim = popups ? popups->GetPopupController(chestClaimPopup.Get()) : nullptr;
  if (claim) _chestClaimPopupController = claim->Owner().Get<ChestRewardClaimPopupController>();
}

void ChestOpenPopupController::OpenChest() {
  if (!chest || !IsChestFull(*chest, Owner().Name())) {
    Engine::Log::Info("{}: the chest is not full; it stays closed", Owner().Name());
    return;
  }
  // Checked before anything is drawn or shown, so a chest isn't used up with no power-up to give.
  if (DrawablePowerUps().empty()) {
    Engine::Log::Warning("ChestOpenPopupController on {} has no power-ups to draw; the chest {} stays closed",
                         Owner().Name(), chest->Name());
    return;
  }
  CalculateRewards();
  if (settings && settings->IsSoundOn() && audioClip && _audioSource) _audioSource->PlayOnce(*audioClip);
  SetClaimRewardsPopup();
  if (auto* popups = PopupManager::Instance()) popups->SimpleShow(chestClaimPopup.Get(), [this] { Claim(); }, nullptr);
}

void ChestOpenPopupController::CalculateRewards() {
  auto drawable = DrawablePowerUps();
  if (drawable.empty()) return;
  // The upper bound is left out: three power-ups give indices 0 to 2, and a minimum of 1 with a
  // maximum of 4 would give counts from 1 to 3.
  _powerUp = drawable[Engine::Random::RangeExclusive(0, static_cast<int>(drawable.size()))];
  _powerUpRewardCount = Engine::Random::RangeExclusive(_minPowerUpRewardCount, _maxPowerUpRewardCount);
  _goldRewardCount = Engine::Random::RangeExclusive(_minGoldRewardCount, _maxGoldRewardCount);
}

void ChestOpenPopupController::SetClaimRewardsPopup() {
  if (_chestClaimPopupController && _powerUp) {
    _chestClaimPopupController->Set(_goldRewardCount, *_powerUp, _powerUpRewardCount);
  }
}

void ChestOpenPopupController::Claim() {
  if (chest) {
    // Goes before OnChestOpened because it throws on a type without an event; the chest and the
    // balances are then still untouched.
    SendEvent(chest->ChestType());
    chest->OnChestOpened();
  }
  GiveRewards();
  if (auto* popups = PopupManager::Instance()) {
    if (auto* claim = popups->GetPopupController(chestClaimPopup.Get())) claim->Close();
  }
  // Without both of these the claim ends here; with them the game is unpaused and the main menu
  // loaded.
  if (!failedPopup || !levelProgress) return;
  Levels::LevelTimeManager::UnPauseGame();
  if (auto* loader = Levels::SceneLoader::Instance()) loader->LoadMainMenu(true);
  if (auto* ads = Ads::AdsManager::Instance()) ads->HideBanner();
}

void ChestOpenPopupController::GiveRewards() {
  if (_powerUp) _powerUp->SetCount(std::int64_t{_powerUp->Count()} + _powerUpRewardCount);
  if (gold) {
    // Summed in 64 bits and capped: 2147483600 plus 100 is 2147483700, which is stored as
    // 2147483647 instead of overflowing.
    std::int64_t sum = std::int64_t{gold->Amount()} + _goldRewardCount;
    gold->SetAmount(static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
  }
  if (auto* flights = Animations::UIAnimation::Instance()) flights->Init(_goldRewardCount);
}

void ChestOpenPopupController::SendEvent(Economy::ChestType chestType) {
  switch (chestType) {
    case Economy::ChestType::StarChest: Analytics::EventSender::Send("open_star_chest"); return;
    case Economy::ChestType::LevelChest: Analytics::EventSender::Send("open_level_chest"); return;
    case Economy::ChestType::GameModeChest: Analytics::EventSender::Send("open_gamemode_chest"); return;
    default: break;
  }
  throw std::out_of_range("chestType " + std::to_string(static_cast<int>(chestType)) +
                          " has no chest popup: only star, level and game-mode chests open here");
}

// Leaves out empty slots, so the draw can't land on one. The list doesn't own the pointers.
std::vector<Economy::PowerUp*> ChestOpenPopupController::DrawablePowerUps() const {
  std::vector<Economy::PowerUp*> drawable;
  for (const auto& powerUp : powerUps) {
    if (powerUp) drawable.push_back(powerUp.Get());
  }
  return drawable;
}

}  // namespace Vessik::UI
