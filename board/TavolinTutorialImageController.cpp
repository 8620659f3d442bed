/*
 * Guides the first level by placing a tapping hand and ripples over one toy at a time. The spawn
 * event leads through Show to PointAtToy, which picks a toy from the pool directly or through a
 * polling task, and MoveHand animates over it, calling itself again after each round. Each sent
 * toy is recorded and starts a short wait, after which the next toy is picked. The lists of sent
 * kinds and toys are shared by these steps and keep the hand off toys already on their way.
 */
#include "board/TavolinTutorialImageController.h"

#include <algorithm>

#include "board/MatchObjects.h"
#include "board/Toy.h"
#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "platform/engine/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"

namespace Vessik::Tavolin {

namespace Tw = Engine::Tweens;
using Engine::SceneObject;
using Engine::Widgets::RectTransform;

namespace {
constexpr float TapUpSeconds = 0.15f;
constexpr float TapDownSeconds = 0.3f;
constexpr glm::vec3 TapScale{0.8f, 0.8f, 1};
constexpr float RippleSeconds = 1;
constexpr float RippleScale = 0.4f;
constexpr float RippleSpacing = 0.2f;  // seconds between ripple starts
constexpr float RipplePause = 1;       // seconds after the ripples
}  // namespace

void TavolinTutorialImageController::OnWake() {
  _imageRect = dynamic_cast<RectTransform*>(&transform());
  if (auto* parent = transform().Parent()) {
    _canvas = parent->Owner().Get<Engine::Widgets::Canvas>();
    _canvasRect = dynamic_cast<RectTransform*>(parent);
  }
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    toysSpawned = gameplay->OnToysSpawned.Subscribe(*this, [this] { Show(); });
    levelEnd = gameplay->LevelEnd.Subscribe(*this, [this] { OnLevelEnd(); });
  }
}

// The sequences' callback and the subscriptions call back into this component, so they are ended
// with it.
void TavolinTutorialImageController::OnDestroyed() {
  toysSpawned.Disconnect();
  levelEnd.Disconnect();
  toySent.Disconnect();
  _rippleSequence.Kill();
  _tapSequence.Kill();
}

void TavolinTutorialImageController::SetCanvas(bool enabled) {
  if (_canvas) _canvas->SetEnabled(enabled);
}

void TavolinTutorialImageController::Show() {
  if (!IsFirstLevel()) {
    Hide();
    return;
  }
  // Show may run again, so the connection is tested first; a second subscription would record each
  // sent toy twice.
  if (auto* rack = MatchObjects::Instance(); rack && !toySent.IsConnected()) {
    toySent = rack->ToySentToSlot.Subscribe(*this, [this](SceneObject& toy) { OnToySentToSlot(toy); });
  }
  PointAtToy();
}

void TavolinTutorialImageController::Hide() {
  if (!_canvas || !_canvas->IsEnabled()) return;
  SetCanvas(false);
  // Nothing sets this back to false, so a later MoveHand only switches the canvas off again.
  _isHidden = true;
  toySent.Disconnect();
}

bool TavolinTutorialImageController::IsInLine(const SceneObject& toy) const {
  // Compares the objects themselves, not their kinds: another toy of the same kind is still free
  // to be pointed at.
  return std::any_of(_toysInLine.begin(), _toysInLine.end(), [&](const auto& sent) { return sent.Get() == &toy; });
}

void TavolinTutorialImageController::PointAtFirstNotInLine(const std::vector<Engine::ObjectRef<SceneObject>>& toys) {
  for (const auto& toy : toys) {
    if (toy && !IsInLine(*toy)) {
      MoveHand(*toy);
      return;
    }
  }
}

void TavolinTutorialImageController::PointAtToy() {
  auto* pool = Toys::ToyPool::Instance();
  if (!pool) return;
  // Kinds already begun come first, in the order they were sent, so the hand helps finish a match.
  // With one of three live toys sent, it goes to the first of the other two; a kind with any other
  // number of live toys is passed over.
  for (const std::string& toyId : _toyIdsInLine) {
    Toys::ToyPool::ToyList toys;
    if (!pool->TryGetToyTransforms(toyId, toys) || toys.size() != 3) continue;
    auto free = std::find_if(toys.begin(), toys.end(), [this](const auto& toy) { return !IsInLine(*toy); });
    if (free != toys.end()) {
      MoveHand(**free);
      return;
    }
  }
  // Reached when no begun kind has a free toy, which includes the start of the level, when nothing
  // has been sent.
  StartTask(SearchForAKind());
}

Engine::Coroutine TavolinTutorialImageController::SearchForAKind() {
  // The first check runs at once and the other 100 each wait 0.1 s, about 10 s in all. If none
  // finds a full match, the task ends without moving the hand.
  for (int check = 0; check < MaximumChecks; ++check) {
    if (check > 0) co_await Engine::GameSeconds{CheckForToysSpawnedInterval};
    auto* pool = Toys::ToyPool::Instance();
    Toys::ToyPool::ToyList toys;
    if (pool && pool->TryGetFullMatch(toys)) {
      PointAtFirstNotInLine(toys);
      co_return;
    }
  }
}

glm::vec2 TavolinTutorialImageController::GetAnchoredPosition(glm::vec3 world) const {
  Engine::Camera* camera = Engine::Camera::Main();
  glm::vec3 viewport = camera ? camera->WorldToViewport(world) : glm::vec3(0.5f);
  glm::vec2 size = _canvasRect ? _canvasRect->size() : glm::vec2(0.0f);
  // Viewport coordinates run from 0 to 1 from the bottom left, so half the size is taken off to
  // measure from the centre: x = 0.75 on a canvas 1080 wide gives 810 - 540 = 270.
  return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

void TavolinTutorialImageController::MoveHand(SceneObject& toy) {
  if (!IsFirstLevel() || !_imageRect) return;
  SetCanvas(true);
  // The old animations drive the same hand and ripples, so they end before new ones are built;
  // killing the ripples also stops the previous toy's repeat.
  _rippleSequence.Kill();
  _tapSequence.Kill();
  if (!toy.IsAlive() || _isHidden) {
    SetCanvas(false);
    return;
  }
  RectTransform& hand = *_imageRect;
  glm::vec2 at = GetAnchoredPosition(toy.transform().Position());
  hand.SetAnchoredPosition(at - glm::vec2(0, HandOffset));
  // With the toy at y = 100 the hand starts at 70, rises to 100 while shrinking, then drops to 40
  // while growing back to full size.
  float y = hand.AnchoredPosition().y;
  _tapSequence = Tw::Sequence::Create();
  _tapSequence.Append(Tw::AnchoredYTo(hand, y + HandOffset, TapUpSeconds))
      .Join(Tw::ScaleTo(hand, TapScale, TapUpSeconds))
      .Append(Tw::AnchoredYTo(hand, y - HandOffset, TapDownSeconds))
      .Join(Tw::ScaleTo(hand, glm::vec3(1), TapDownSeconds));

  // The first ripple of the array starts last, each 0.2 s after the next.
  _rippleSequence = Tw::Sequence::Create();
  // Three ripples start at 0.6, 0.4 and 0.2 s, so with the last one's second of growth and the
  // pause a round takes 2.6 s. An empty entry is skipped without using up a start time.
  float start = RippleSpacing * static_cast<float>(rippleImageRects.size());
  for (auto& ripple : rippleImageRects) {
    if (!ripple) continue;
    ripple->SetAnchoredPosition(at);
    // The previous round left the ripple grown and faded out, so its scale and colour are reset
    // before each new one.
    ripple->SetLocalScale({0, 0, 1});
    _rippleSequence.Insert(start, Tw::ScaleTo(*ripple, {RippleScale, RippleScale, 1}, RippleSeconds));
    if (auto* image = ripple->Owner().Get<Engine::Widgets::Image>()) {
      image->color = Engine::Color::White();
      _rippleSequence.Insert(start, Tw::FadeTo(*image, 0, RippleSeconds));
    }
    start -= RippleSpacing;
  }
  _rippleSequence.AppendInterval(RipplePause);
  // The toy may be gone by the time the round ends, so it is held by reference and tested before
  // the hand returns to it.
  Engine::ObjectRef<SceneObject> pointed(toy);
  _rippleSequence.WhenComplete([this, pointed] {
    if (pointed && !IsInLine(*pointed)) MoveHand(*pointed);
  });
}

void TavolinTutorialImageController::OnToySentToSlot(SceneObject& toy) {
  // Recorded before the check below, so toys sent during a running wait are still counted as in
  // line.
  if (const auto* kind = toy.Get<Toys::Toy>(); kind && kind->Metadata()) {
    _toyIdsInLine.push_back(kind->Metadata()->ToyId());
    _toysInLine.emplace_back(toy);
  }
  // One wait serves all the sends made while it runs; starting another for each would move the
  // hand several times.
  if (_isMoveCoroutineRunning) return;
  _isMoveCoroutineRunning = true;
  SetCanvas(false);
  StartTask(WaitAfterSend());
}

Engine::Coroutine TavolinTutorialImageController::WaitAfterSend() {
  co_await Engine::GameSeconds{WaitForToysMatch};
  // Cleared before the next toy is chosen, so a send from here on starts a wait of its own.
  _isMoveCoroutineRunning = false;
  auto* pool = Toys::ToyPool::Instance();
  if (!IsFirstLevel() || (pool && pool->IsPoolFinished())) {
    Hide();
  } else {
    PointAtToy();
  }
}

}  // namespace Vessik::Tavolin
