#pragma once
// The level-1 tutorial hand of the rack board, on an image whose parent
// carries its canvas. Once the toys are there it taps over a toy with
// ripples going out from it, again and again until that toy is sent; after
// each send it waits 0.55 s of game time and moves on, to another toy of a
// kind begun while all three of it are still live, else to a kind whose
// toys all rest on the board (looked for every 0.1 s, for about 10 s). It
// hides for good at the level's end, on the cleared board, and at once on
// any level but 1. All of it runs on game time.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Tavolin {

class TavolinTutorialImageController : public Engine::Component {
 public:
  static constexpr float CheckForToysSpawnedInterval = 0.1f;  // seconds of game time
  static constexpr int MaximumChecks = 101;
  static constexpr float WaitForToysMatch = 0.55f;  // seconds of game time
  static constexpr float HandOffset = 30;           // canvas units below the toy

  void OnWake() override;
  void OnDestroyed() override;

  bool IsFirstLevel() const { return levelProgress && levelProgress->CurrentLevel() == 1; }
  void Show();
  void OnLevelEnd() { Hide(); }
  void OnToySentToSlot(Engine::SceneObject& toy);
  void Hide();
  void PointAtToy();
  void MoveHand(Engine::SceneObject& toy);
  bool IsInLine(const Engine::SceneObject& toy) const;
  // A world point as a position from the canvas's centre.
  glm::vec2 GetAnchoredPosition(glm::vec3 world) const;

  std::vector<Engine::ObjectRef<Engine::Widgets::RectTransform>> rippleImageRects;  // authored
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;                          // authored

 private:
  Engine::Coroutine SearchForAKind();
  Engine::Coroutine WaitAfterSend();
  void PointAtFirstNotInLine(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& toys);
  void SetCanvas(bool enabled);

  std::vector<std::string> _toyIdsInLine;                          // kinds sent, repeats kept
  std::vector<Engine::ObjectRef<Engine::SceneObject>> _toysInLine;  // toys sent
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _canvasRect;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _imageRect;
  bool _isHidden = false;
  bool _isMoveCoroutineRunning = false;
  Engine::Tweens::Sequence _rippleSequence;
  Engine::Tweens::Sequence _tapSequence;
  Engine::Connection toysSpawned;
  Engine::Connection levelEnd;
  Engine::Connection toySent;
};

}  // namespace Vessik::Tavolin
