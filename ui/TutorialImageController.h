#pragma once
// The level-1 tutorial hand of the pair board, on an image whose parent
// carries its canvas. Once the toys are spawned it shows over a toy and
// slides to the Matcher, again and again, until a toy moves onto the
// Matcher; then, after a short wait, it picks the next toy: the partner of
// the slot-1 toy when there is one, else a toy of a free kind. Never shown
// on other levels, and hidden for good once the board is finished. All of
// it runs on game time.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/Matcher.h"
#include "level/LevelProgress.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class TutorialImageController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  void Show();
  void MoveOverTransform();
  void MoveHand(Engine::Transform& toy);
  void OnToyMovedOntoMatcher();
  void Hide();
  // A world point as a position from the canvas's centre.
  glm::vec2 GetAnchoredPosition(glm::vec3 world) const;

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // authored
  float moveDuration = 1;                                  // seconds: one slide to the Matcher
  float pauseDuration = 0.5f;                              // seconds: before each slide, and after a move onto the Matcher

 private:
  bool IsFirstLevel() const { return levelProgress && levelProgress->CurrentLevel() == 1; }
  void SetCanvas(bool enabled);
  Engine::Coroutine WaitAfterMove();

  Engine::ObjectRef<Engine::Camera> _camera;
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _canvasRect;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _imageRect;
  bool _isHidden = false;
  bool _isMoveCoroutineRunning = false;
  Engine::ObjectRef<Toys::Matcher> _matcher;
  glm::vec2 _matcherAnchoredPosition{0.0f};
  Engine::Tweens::Sequence _sequence;
  Engine::Connection toysSpawned;
  Engine::Connection movedOntoMatcher;
};

}  // namespace Vessik::UI
