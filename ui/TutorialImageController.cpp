/*
 * Runs the hand as a loop between a few methods. The spawn event leads to Show, which finds the
 * Matcher and fixes the slide's end point; MoveOverTransform picks a toy, and MoveHand plays one
 * slide and calls itself when it completes. A toy moving onto the Matcher breaks the loop, and
 * WaitAfterMove starts it again with a fresh choice.
 */
#include "ui/TutorialImageController.h"

#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSearch.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;
using Engine::Widgets::RectTransform;

void TutorialImageController::OnWake() {
  _imageRect = dynamic_cast<RectTransform*>(&transform());
  if (auto* parent = transform().Parent()) {
    _canvas = parent->Owner().Get<Engine::Widgets::Canvas>();
    _canvasRect = dynamic_cast<RectTransform*>(parent);
  }
}

void TutorialImageController::OnStart() {
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    toysSpawned = gameplay->OnToysSpawned.Subscribe(*this, [this] { Show(); });
  }
}

void TutorialImageController::OnDestroyed() {
  toysSpawned.Disconnect();
  movedOntoMatcher.Disconnect();
  // The completion callback captures this component, so the sequence must not outlive it.
  _sequence.Kill();
}

void TutorialImageController::SetCanvas(bool enabled) {
  if (_canvas) _canvas->SetEnabled(enabled);
}

void TutorialImageController::Show() {
  if (!IsFirstLevel()) {
    Hide();
    return;
  }
  Engine::SceneObject* tagged = Engine::FindTagged("Matcher");
  Toys::Matcher* matcher = tagged ? tagged->Get<Toys::Matcher>() : nullptr;
  if (!matcher) {
    Engine::Log::Warning("The tutorial hand finds no Matcher on an object tagged Matcher: it stays hidden");
    return;
  }
  _matcher = matcher;
  movedOntoMatcher = matcher->ToyMovedOntoMatcher.Subscribe(*this, [this] { OnToyMovedOntoMatcher(); });
  _camera = Engine::Camera::Main();
  SetCanvas(true);
  // Taken once per Show, after the camera is set, since the conversion uses it. Every slide ends
  // at this stored point, so the loop does not follow a Matcher that moves.
  _matcherAnchoredPosition = GetAnchoredPosition(matcher->transform().Position());
  MoveOverTransform();
}

// The canvas shows only with a target: the last pair sinks for a second
// after it moved onto the Matcher, and a hand with nothing to point at
// would stay over the cleared board.
void TutorialImageController::MoveOverTransform() {
  auto* pool = Toys::ToyPool::Instance();
  if (!pool || !_matcher) return;
  Toys::ToyPool::ToyList toys;
  const std::string& slotted = _matcher->ToyIdInFirstSlot();
  if (slotted == Toys::Matcher::EmptySlotId) {
    std::string freeKind;
    if (pool->TryGetToyTransforms(freeKind, toys) && !toys.empty() && toys.front()) {
      SetCanvas(true);
      MoveHand(toys.front()->transform());
    }
    return;
  }
  Toys::ToyMovement* inSlot = _matcher->ToyInFirstSlot();
  if (!pool->TryGetToyTransforms(slotted, toys) || !inSlot) return;
  for (const auto& toy : toys) {
    // The list is fetched by the slotted toy's own kind and may still hold that toy, so it is
    // skipped by object identity; the hand should point at its partner. With no partner the canvas
    // is left as it was.
    if (toy && toy.Get() != &inSlot->Owner()) {
      SetCanvas(true);
      MoveHand(toy->transform());
      return;
    }
  }
}

void TutorialImageController::MoveHand(Engine::Transform& toy) {
  // Stops the previous slide first, so two sequences never move the same image, even when the call
  // then ends early.
  _sequence.Kill();
  if (!toy.IsAlive() || _isHidden || !_imageRect) {
    SetCanvas(false);
    return;
  }
  _imageRect->SetAnchoredPosition(GetAnchoredPosition(toy.Position()));
  Engine::ObjectRef<Engine::Transform> target(toy);
  _sequence = Tw::Sequence::Create();
  _sequence.AppendInterval(pauseDuration).Append(Tw::AnchoredPositionTo(*_imageRect, _matcherAnchoredPosition, moveDuration));
  // With the default times a round lasts 0.5 + 1 = 1.5 s. The toy is held by a reference that can
  // turn null, so one destroyed during the slide hides the hand; one that is still there has its
  // position read again for the next round.
  _sequence.WhenComplete([this, target] {
    if (target) {
      MoveHand(*target);
    } else {
      SetCanvas(false);
    }
  });
}

void TutorialImageController::OnToyMovedOntoMatcher() {
  // A second move during the wait is dropped: the choice is made when the wait ends and sees the
  // board as it is then.
  if (_isMoveCoroutineRunning) return;
  _isMoveCoroutineRunning = true;
  SetCanvas(false);
  _sequence.Kill();
  StartTask(WaitAfterMove());
}

Engine::Coroutine TutorialImageController::WaitAfterMove() {
  co_await Engine::GameSeconds{pauseDuration};
  // Cleared before the next target is chosen, so the next move onto the Matcher can start a new
  // wait.
  _isMoveCoroutineRunning = false;
  auto* pool = Toys::ToyPool::Instance();
  if (!IsFirstLevel() || (pool && pool->IsPoolFinished())) {
    Hide();
  } else {
    MoveOverTransform();
  }
}

void TutorialImageController::Hide() {
  if (!_canvas || !_canvas->IsEnabled()) return;
  SetCanvas(false);
  _isHidden = true;
  movedOntoMatcher.Disconnect();
}

glm::vec2 TutorialImageController::GetAnchoredPosition(glm::vec3 world) const {
  Engine::Camera* camera = _camera ? _camera.Get() : Engine::Camera::Main();
  glm::vec3 viewport = camera ? camera->WorldToViewport(world) : glm::vec3(0.5f);
  glm::vec2 size = _canvasRect ? _canvasRect->size() : glm::vec2(0.0f);
  // Viewport coordinates run from 0 to 1 from the lower left, and the result is measured from the
  // centre: on a 1080 by 1920 canvas, (0.75, 0.5) becomes (270, 0). Without a camera the 0.5
  // fallback gives the centre.
  return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

}  // namespace Vessik::UI
