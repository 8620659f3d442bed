/*
 * Keeps an ordered list of toys and moves each one towards the slot of its list index. A sent,
 * restored or hinted toy goes through AddToyToList, Move and Shift in that order; the end of its
 * flight calls Arrive, which starts a merge or finds the rack full, and MergeStep pays, removes
 * the toys and looks for the next merge. The list changes at once while the motion follows, so
 * _flying, _mergingToys and _isMatching tell which listed toys are not yet free to merge.
 * ClearSlotsList resets all of this together.
 */
#include "board/MatchObjects.h"

#include <algorithm>
#include <set>
#include <string>

#include "board/TavolinZoneClear.h"
#include "board/Toy.h"
#include "board/ToyHolder.h"
#include "board/ToyPool.h"
#include "board/ToyScaleDataController.h"
#include "economy/AdsManager.h"
#include "economy/ComboManager.h"
#include "foundation/analytics/EventKeyController.h"
#include "foundation/analytics/EventSender.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/VibrationService.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/HintButtonAnimationController.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"
#include "ui/UIAnimation.h"

namespace Vessik::Tavolin {

namespace Tw = Engine::Tweens;
using Engine::SceneObject;

namespace {

constexpr float StepAsideDistance = 0.2f;  // world units along x
constexpr float StepAsideSeconds = 0.075f;

std::string KindOf(const SceneObject& toy) {
  const auto* tag = toy.Get<Toys::Toy>();
  return tag && tag->Metadata() ? tag->Metadata()->ToyId() : std::string();
}

void SetKinematic(SceneObject& toy) {
  if (auto* body = toy.Get<Engine::Physics::RigidBody>()) body->SetKinematic(true);
}

}  // namespace

void MatchObjects::OnStart() {
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    levelRestart = gameplay->LevelRestart.Subscribe(*this, [this] { ClearSlotsList(); });
  }
  MatchHintButtonInteractable();
  RestartHintButtonAnim();
}

void MatchObjects::OnDestroyed() {
  levelRestart.Disconnect();
  StopMotion();
}

void MatchObjects::StopMotion() {
  _sequence.Kill();
  for (auto& flight : _flights) flight.Kill();
  _flights.clear();
}

void MatchObjects::PlayOnce(const Engine::ObjectRef<Engine::Audio::AudioSource>& source,
                            const Engine::ObjectRef<Engine::Audio::AudioClip>& clip) const {
  if (settings && settings->IsSoundOn() && source && clip) source->PlayOnce(*clip);
}

// ---- sending ----

void MatchObjects::SendToyToSlots(ToyPicker& toy) {
  // The list is measured, not the arrivals, so toys still in flight already use up places: with
  // seven slots and seven listed toys an eighth is refused. Move sets isInSlot at launch, which
  // stops a second send of the same toy.
  if (toy.isInSlot || _toysInSlots.size() >= slots.size()) return;
  ToySentToSlot.Invoke(toy.Owner());
  PlayOnce(toyAudioSource, moveToySoundClip);
  int index = AddToyToList(toy.Owner());
  Move(index, {toy.Owner()});
  Shift(index);
  RestartHintButtonAnim();
}

void MatchObjects::GameLoadSendToyToSlots(SceneObject& toy) {
  if (_toysInSlots.size() >= slots.size()) {
    Engine::Log::Warning("The rack is full; the restored {} goes back to the board", toy.Name());
    if (auto* board = TavolinZoneClear::Instance()) board->ClearTavolinZone(toy);
    return;
  }
  ToySentToSlot.Invoke(toy);
  int index = AddToyToList(toy);
  Move(index, {toy});
  Shift(index);
  RestartHintButtonAnim();
}

void MatchObjects::PlaceToSlot(const ToyList& toys) {
  ToyList live;
  for (const auto& toy : toys) {
    if (toy) live.push_back(toy);
  }
  if (live.empty()) return;
  // Move gives toy k the slot index + k, so the set must be of one kind for its toys to stand side
  // by side. With A B in the rack and two more A, the first goes to index 1, the second to 2, and
  // B ends at 3.
  int index = AddToyToList(*live.front());
  for (std::size_t i = 1; i < live.size(); ++i) AddToyToList(*live[i]);
  Move(index, live);
  Shift(index);
}

int MatchObjects::AddToyToList(SceneObject& toy) {
  std::string kind = KindOf(toy);
  int index = static_cast<int>(_toysInSlots.size());
  // Searching from the back finds the last toy of the kind. For A A B and a new A it stops at 1
  // and returns 2, giving A A A B; a new C finds nothing and goes to the end at 3.
  for (int i = static_cast<int>(_toysInSlots.size()) - 1; i >= 0; --i) {
    if (_toysInSlots[i] && KindOf(*_toysInSlots[i]) == kind) {
      index = i + 1;
      break;
    }
  }
  _toysInSlots.insert(_toysInSlots.begin() + index, Engine::ObjectRef<SceneObject>(toy));
  return index;
}

void MatchObjects::Move(int index, const ToyList& toys) {
  OnToyMovingToSlot.Invoke(false);
  MatchHintButtonInteractable();
  std::erase_if(_flights, [](const auto& flight) { return !flight.IsAlive(); });
  auto* scales = Toys::ToyScaleDataController::Instance();
  glm::vec3 slotScale = scales ? scales->DefautlToyScaleInSlot() : glm::vec3(1.0f);
  auto flight = Tw::Sequence::Create();
  for (std::size_t k = 0; k < toys.size(); ++k) {
    SceneObject* toy = toys[k].Get();
    std::size_t slot = static_cast<std::size_t>(index) + k;
    if (!toy || slot >= slots.size() || !slots[slot]) {
      Engine::Log::Error("No rack slot {} for a toy; the rack has {}", slot, slots.size());
      continue;
    }
    Engine::Transform& t = toy->transform();
    t.SetParent(slots[slot].Get(), true);
    if (auto* collider = toy->Get<Engine::Physics::Collider>()) collider->SetEnabled(false);
    SetKinematic(*toy);
    auto* picker = toy->Get<ToyPicker>();
    if (picker) picker->isInSlot = true;
    // From here until Arrive the toy is listed but holds back any merge of its kind.
    _flying.emplace_back(*toy);
    flight.Join(Tw::ScaleTo(t, (picker ? picker->scaleValue : 1.0f) * slotScale, ToyMoveDuration));
    flight.Join(Tw::LocalMoveTo(t, glm::vec3(0.0f), ToyMoveDuration));
  }
  flight.AppendCall([this, toys] { Arrive(toys); });
  _flights.push_back(flight);
}

// Toys past the last slot are left where they are. These slides are not entered in _flying, so
// they do not delay a merge or the full-rack test.
void MatchObjects::Shift(int index) {
  for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < _toysInSlots.size() && i < slots.size(); ++i) {
    SceneObject* toy = _toysInSlots[i].Get();
    if (!toy || !slots[i]) continue;
    toy->transform().SetParent(slots[i].Get(), true);
    Tw::LocalMoveTo(toy->transform(), glm::vec3(0.0f), ToyMoveDuration);
  }
}

void MatchObjects::Arrive(const ToyList& toys) {
  OnToyMovingToSlot.Invoke(true);
  PlayOnce(toyAudioSource, putSoundClip);
  for (const auto& toy : toys) {
    std::erase_if(_flying, [&](const auto& flying) { return !flying || flying == toy; });
  }
  // While a merge runs the arrival is not tested here; MergeStep looks through the rack again when
  // it ends.
  if (!_isMatching) {
    bool merged = false;
    for (const auto& toy : toys) {
      int firstIndex = 0;
      ToyList matched;
      if (toy && ShouldBeMerged(*toy, firstIndex, matched)) {
        MergeToys(std::move(matched), firstIndex);
        merged = true;
        break;
      }
    }
    if (!merged && _flying.empty() && ToysInSlotCount() == static_cast<int>(slots.size())) SlotsAreFull();
  }
  for (const auto& toy : toys) {
    if (toy) SetKinematic(*toy);
  }
}

// ---- merging ----

int MatchObjects::IndexOf(const SceneObject& toy) const {
  auto found = std::find(_toysInSlots.begin(), _toysInSlots.end(), &toy);
  return found == _toysInSlots.end() ? -1 : static_cast<int>(found - _toysInSlots.begin());
}

bool MatchObjects::IsFlying(const SceneObject& toy) const {
  return std::find(_flying.begin(), _flying.end(), &toy) != _flying.end();
}

// The count must be exact: with toyCountToMerge at 3, two or four unclaimed toys of the kind do
// not merge. Toys already claimed by a running merge are passed over, and one toy still in flight
// makes the whole kind wait. firstIndex is the leftmost match, or -1 when there is none.
bool MatchObjects::ShouldBeMerged(SceneObject& toy, int& firstIndex, ToyList& matchedToys) const {
  std::string kind = KindOf(toy);
  matchedToys.clear();
  firstIndex = -1;
  for (std::size_t i = 0; i < _toysInSlots.size(); ++i) {
    SceneObject* other = _toysInSlots[i].Get();
    if (!other || KindOf(*other) != kind) continue;
    if (std::find(_mergingToys.begin(), _mergingToys.end(), other) != _mergingToys.end()) continue;
    if (matchedToys.empty()) firstIndex = static_cast<int>(i);
    matchedToys.emplace_back(*other);
  }
  if (static_cast<int>(matchedToys.size()) != toyCountToMerge) return false;
  return std::none_of(matchedToys.begin(), matchedToys.end(), [&](const auto& match) { return IsFlying(*match); });
}

bool MatchObjects::MergeAnyCompleteKind() {
  std::set<std::string> tested;
  for (const auto& toy : ToyList(_toysInSlots)) {
    if (!toy || !tested.insert(KindOf(*toy)).second) continue;
    int firstIndex = 0;
    ToyList matched;
    if (ShouldBeMerged(*toy, firstIndex, matched)) {
      MergeToys(std::move(matched), firstIndex);
      return true;
    }
  }
  return false;
}

void MatchObjects::MergeToys(ToyList matchedToys, int firstIndex) {
  if (matchedToys.size() < 3 || !matchedToys[0] || !matchedToys[1] || !matchedToys[2]) return;
  _isMatching = true;
  // The claim is set before the motion starts, so arrivals during it neither count these toys nor
  // begin a second merge.
  _mergingToys = matchedToys;
  Engine::Transform& a = matchedToys[0]->transform();
  Engine::Transform& c = matchedToys[2]->transform();
  // The target is read before anything moves. With toys at x 1, 2 and 3 the outer ones go to 0.8
  // and 3.2, then both to 2. If toyCountToMerge is above 3, the further toys stay put until
  // MergeStep destroys them with the rest.
  glm::vec3 mergePoint = matchedToys[1]->transform().Position();
  glm::vec3 aside(StepAsideDistance, 0, 0);
  _sequence = Tw::Sequence::Create();
  _sequence.Append(Tw::MoveTo(a, a.Position() - aside, StepAsideSeconds))
      .Join(Tw::MoveTo(c, c.Position() + aside, StepAsideSeconds))
      .Append(Tw::MoveTo(a, mergePoint, ToyMoveDuration))
      .Join(Tw::MoveTo(c, mergePoint, ToyMoveDuration))
      .AppendCall([this, matchedToys, firstIndex, mergePoint] { MergeStep(matchedToys, firstIndex, mergePoint); });
}

void MatchObjects::MergeStep(const ToyList& matchedToys, int firstIndex, glm::vec3 mergePoint) {
  Matched.Invoke(mergePoint);
  auto* combo = Economy::ComboManager::Instance();
  // Read before IncreaseCombo, so the star flights, the pitch and the payment use the same number.
  // A count of 4 gives a pitch of 1.2 and adds 4 stars.
  std::int32_t count = combo ? combo->ComboCount() : Economy::ComboManager::MinimumCombo;
  if (auto* flights = UI::Animations::UIAnimation::Instance()) flights->InitComboStars(count, mergePoint);
  if (settings && settings->IsVibrationOn()) {
    Engine::Services::VibrationService::Current().Vibrate(Engine::Services::Vibration::Peek);
  }
  if (settings && settings->IsSoundOn() && starAudioSource && starSound) {
    starAudioSource->pitch = 1 + 0.05f * static_cast<float>(count);
    starAudioSource->PlayOnce(*starSound);
  }
  if (stars) stars->Increase(count);
  if (combo) combo->IncreaseCombo();
  for (const auto& toy : matchedToys) {
    if (!toy) continue;
    std::erase(_toysInSlots, toy);
    Engine::Destroy(*toy);
  }
  // The claim is released before MergeAnyCompleteKind, which may set a new one at once; clearing
  // afterwards would wipe that new claim and let another merge start over it.
  _mergingToys.clear();
  _isMatching = false;
  // When the merged toys stood last there is nothing behind them to slide: B C A A A has
  // firstIndex 2 and two toys left. For B A A A C firstIndex is 1, and C slides from slot 4 to
  // slot 1.
  if (!_toysInSlots.empty() && firstIndex >= 0 && firstIndex < static_cast<int>(_toysInSlots.size())) {
    Shift(firstIndex);
    MatchHintButtonInteractable();
  }
  MergeAnyCompleteKind();
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd(nullptr);
}

// ---- the full rack ----

int MatchObjects::ToysInSlotCount() const {
  // isInSlot is set at launch, so this also counts toys in flight; the full-rack tests therefore
  // look at _flying too.
  return static_cast<int>(std::count_if(_toysInSlots.begin(), _toysInSlots.end(), [](const auto& toy) {
    auto* picker = toy ? toy->template Get<ToyPicker>() : nullptr;
    return picker && picker->isInSlot;
  }));
}

// A toy still flying in may complete a kind on arrival, so it fills nothing yet.
bool MatchObjects::IsSlotsAreFull() const {
  bool anyOnItsWay = std::any_of(_flying.begin(), _flying.end(), [](const auto& toy) { return static_cast<bool>(toy); });
  return !_isMatching && !anyOnItsWay && ToysInSlotCount() == static_cast<int>(slots.size());
}

void MatchObjects::SlotsAreFull() {
  Analytics::EventSender::Send("fill_all_slots");
  if (auto* ads = Ads::AdsManager::Instance()) ads->HideBanner();
  Levels::LevelTimeManager::PauseGame();
  auto* popups = UI::PopupManager::Instance();
  if (!popups) {
    Engine::Log::Warning("No popup manager: the out-of-boxes popup can not open");
    return;
  }
  popups->Show(outOfBoxPopup.Get(), nullptr, [this] {
    if (failStatusHolder) failStatusHolder->SetFailStatus(true);
    if (auto* events = Analytics::EventKeyController::Instance()) {
      auto* pool = Toys::ToyPool::Instance();
      events->SetLevelFailEvent(pool ? pool->ToyCount() : 0, "filled_all_slots");
    }
    if (auto* popups = UI::PopupManager::Instance()) popups->Show(failedPopup.Get(), nullptr, nullptr, UI::PopupSortingOrder::Default);
    if (auto* ads = Ads::AdsManager::Instance()) ads->ShowBanner();
  }, UI::PopupSortingOrder::Default);
}

void MatchObjects::ClearSlotsList() {
  // Read before _flying is cleared. Killed flights never reach Arrive, so the closing true of
  // OnToyMovingToSlot has to be raised here, or its listeners would stay in the moving state.
  bool wasMoving = !_flying.empty();
  StopMotion();
  _isMatching = false;
  _mergingToys.clear();
  _flying.clear();
  if (wasMoving) OnToyMovingToSlot.Invoke(true);
  _toysInSlots.clear();
  if (auto* holder = ToyHolder::Instance()) holder->SetSelectedObject(nullptr);
  ClearSlots.Invoke();
  MatchHintButtonInteractable();
}

void MatchObjects::MatchHintButtonInteractable() {
  std::set<std::string> kinds;
  for (const auto& toy : _toysInSlots) {
    if (toy) kinds.insert(KindOf(*toy));
  }
  // With seven slots, five kinds still give true and six give false. The sizes are turned to int
  // first, so an empty slots list gives -1 and false instead of wrapping round to a huge number.
  HintButtonStateChanges.Invoke(static_cast<int>(kinds.size()) < static_cast<int>(slots.size()) - 1);
}

// ---- the hint and the rescue ----

bool MatchObjects::GetTavolinHintTransforms(ToyList& toys) const {
  toys.clear();
  auto* pool = Toys::ToyPool::Instance();
  if (!pool) return false;
  if (_toysInSlots.empty()) {
    std::string kind;
    return pool->TryGetToyTransforms(kind, toys);
  }
  // Groups in the order their first toy stands; the stable sort keeps it among equal sizes.
  std::vector<std::pair<std::string, int>> groups;
  // Toys are grouped wherever they stand: B C C A A gives B 1, C 2, A 2, and after the sort C
  // leads.
  for (const auto& toy : _toysInSlots) {
    if (!toy) continue;
    std::string kind = KindOf(*toy);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == kind; });
    if (group == groups.end()) {
      groups.emplace_back(kind, 1);
    } else {
      ++group->second;
    }
  }
  if (groups.empty()) return false;
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  ToyList all;
  const std::string& largest = groups.front().first;  // const: the by-id lookup, not the random draw
  if (!pool->TryGetToyTransforms(largest, all)) return false;
  for (const auto& toy : all) {
    auto* picker = toy->Get<ToyPicker>();
    // Toys in the rack or on their way to it have isInSlot set, which leaves only those still to
    // be fetched; the list can end up empty, and that counts as no hint.
    if (!picker || !picker->isInSlot) toys.push_back(toy);
  }
  return !toys.empty();
}

// A set larger than the free slots would leave toys listed in the rack
// without a slot, so it is not placed.
bool MatchObjects::UseTavolinHint() {
  ToyList toys;
  if (!GetTavolinHintTransforms(toys)) return false;
  if (_toysInSlots.size() + toys.size() > slots.size()) {
    Engine::Log::Warning("The hint's {} toys do not fit in the rack; none is placed", toys.size());
    return false;
  }
  // Holding effects and running tweens are ended before Move starts its own, otherwise both would
  // drive the same transform.
  for (const auto& toy : toys) {
    if (auto* picker = toy->Get<ToyPicker>()) picker->CancelHoldingEffects();
    Tw::Kill(toy->transform());
  }
  PlaceToSlot(toys);
  RestartHintButtonAnim();
  return true;
}

void MatchObjects::TavolinZoneClearList() {
  ToyList toys = _toysInSlots;
  // Comes before the toys go back, so no rack flight pulls at them afterwards. It leaves _flying
  // filled, which lets ClearSlotsList still see that toys were moving and raise the closing event.
  StopMotion();
  if (auto* board = TavolinZoneClear::Instance()) {
    for (const auto& toy : toys) {
      if (toy) board->ClearTavolinZone(*toy);
    }
  } else {
    Engine::Log::Error("No board to return the rack's toys to");
  }
  ClearSlotsList();
}

void MatchObjects::RestartHintButtonAnim() {
  if (_hintButtonAnimCoroutine != 0) StopTask(_hintButtonAnimCoroutine);
  _hintButtonAnimCoroutine = StartTask(HintButtonAnim());
}

// Level and stock are read once, at the start; after that the loop runs until the task is stopped,
// so RestartHintButtonAnim is what makes it look again. Undisturbed it pulses at 6, 10 and 14
// seconds. With no levelProgress the level counts as 1.
Engine::Coroutine MatchObjects::HintButtonAnim() {
  std::int32_t level = levelProgress ? levelProgress->CurrentLevel() : 1;
  if (!pairHint || level < pairHint->LevelToUnlock() || pairHint->Count() <= 0) co_return;
  co_await Engine::GameSeconds{HintPulseFirstWait};
  for (;;) {
    if (auto* pulse = UI::Animations::HintButtonAnimationController::Instance()) pulse->HintButtonScaleAnimation();
    co_await Engine::GameSeconds{HintPulseInterval};
  }
}

}  // namespace Vessik::Tavolin
