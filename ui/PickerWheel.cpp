/*
 * Lays out a prize wheel once at start and turns its disc to a random resting angle. The start
 * validates the setup, derives the piece angles and clones pieces and dividing lines around the
 * centre. A spin tweens the disc; on completion its resting angle is converted back to a piece
 * index, and that piece's prize goes to the end callback. Both callbacks serve one spin and must
 * be set again for the next.
 */
#include "ui/PickerWheel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/ui/RectTransform.h"
#include "ui/PiecePrefabController.h"

namespace Vessik::UI {

using Engine::Widgets::RectTransform;

std::shared_ptr<const Engine::Widgets::Sprite> DrawingOf(const std::string& name) {
  auto* drawings = Engine::Render::SpriteDrawings::Current();
  return drawings ? drawings->SpriteNamed(name) : nullptr;
}

void PickerWheel::OnStart() {
  if (!Validate()) return;
  const int n = PieceCount();
  // A duration of 8 s gives 4800 degrees, so longer spins turn further at the same average pace.
  randomRotateAngle = spinDuration * 600;
  pieceAngle = 360.0f / static_cast<float>(n);
  pieceHalfAngle = pieceAngle * 0.5f;
  Generate();
}

int PickerWheel::PieceCount() const {
  return wheelDatas ? static_cast<int>(wheelDatas->SpinWheelDatas().size()) : 0;
}

bool PickerWheel::Validate() {
  if (pickerWheelTransform) pickerWheelTransform->SetLocalScale({wheelSize, wheelSize, 1});
  const int n = PieceCount();
  if (n > piecesMax || n < piecesMin) {
    Engine::Log::Warning("[ PickerWheelwheel ]  pieces length must be between {} and {}: the wheel {} has {}; it is not laid out and does not spin",
                         piecesMin, piecesMax, Owner().Name(), n);
    return false;
  }
  if (!wheelPiecePrefab || !wheelPiecesParent || !linePrefab || !linesParent || !wheelCircle) {
    Engine::Log::Warning("The wheel {} lacks its piece, its line, their parents or its disc; it is not laid out and does not spin",
                         Owner().Name());
    return false;
  }
  return true;
}

void PickerWheel::Generate() {
  const int n = PieceCount();
  // Sizing a working copy leaves the authored template as it was; the pieces are cloned from the
  // copy, which is destroyed once they are drawn.
  wheelPiecePrefab = &InstantiatePiece();
  const float between = static_cast<float>(piecesMax - piecesMin);
  const float along = between > 0 ? static_cast<float>(n - piecesMin) / between : 0;
  // Fewer pieces are drawn larger: with bounds 2 and 12, 2 pieces get the maximum size, 12 the
  // minimum and 7 the midpoint.
  const float t = 1 - std::clamp(along, 0.0f, 1.0f);
  const auto& children = wheelPiecePrefab->transform().Children();
  if (auto* visual = children.empty() ? nullptr : dynamic_cast<RectTransform*>(children.front())) {
    visual->SetSizeAlong(RectTransform::Axis::Horizontal, pieceMinSize.x + (pieceMaxSize.x - pieceMinSize.x) * t);
    visual->SetSizeAlong(RectTransform::Axis::Vertical, pieceMinSize.y + (pieceMaxSize.y - pieceMinSize.y) * t);
  }
  for (int i = 0; i < n; ++i) DrawPiece(i);
  Engine::Destroy(*wheelPiecePrefab);
  // Set last: a count of 0 tells SpinTo the wheel is not laid out, and LandedIndex relies on the
  // count that was drawn.
  _pieceCount = n;
}

Engine::SceneObject& PickerWheel::InstantiatePiece() {
  Engine::SceneObject& piece = Engine::Instantiate(*wheelPiecePrefab, wheelPiecesParent->Position(), glm::quat(1, 0, 0, 0),
                                                   wheelPiecesParent.Get());
  piece.SetActive(true);
  return piece;
}

void PickerWheel::DrawPiece(int index) {
  const WheelData& data = wheelDatas->SpinWheelDatas()[index];
  Engine::SceneObject& piece = InstantiatePiece();
  const auto& children = piece.transform().Children();
  Engine::Transform* visual = children.empty() ? nullptr : children.front();
  if (auto* shows = visual ? visual->Owner().Get<PiecePrefabController>() : nullptr) {
    if (shows->icon) shows->icon->sprite = DrawingOf(data.ıcon);
    if (shows->label) shows->label->text = data.label;
    if (shows->amount) shows->amount->text = std::to_string(data.amount);
  }
  Engine::SceneObject& line =
      Engine::Instantiate(*linePrefab, linesParent->Position(), glm::quat(1, 0, 0, 0), linesParent.Get());
  line.SetActive(true);
  TurnAboutCentre(line.transform(), pieceAngle * static_cast<float>(index) + pieceHalfAngle);
  if (visual) TurnAboutCentre(*visual, pieceAngle * static_cast<float>(index));
}

void PickerWheel::TurnAboutCentre(Engine::Transform& object, float degrees) const {
  const glm::vec3 centre = wheelPiecesParent->Position();
  // Turning about -z means a disc resting at z = 45 brings the piece laid at 45 back to the start.
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, -1));
  object.SetPosition(centre + turn * (object.Position() - centre));
  object.SetRotation(turn * object.Rotation());
}

void PickerWheel::Spin() {
  if (_isSpinning) return;
  // The random span is one whole turn, so it reaches each piece.
  SpinTo(Engine::Random::Between(randomRotateAngle, randomRotateAngle + 360));
}

void PickerWheel::SpinTo(float angle) {
  if (_isSpinning) return;
  if (_pieceCount == 0) {
    Engine::Log::Warning("The wheel {} is not laid out; it does not spin", Owner().Name());
    return;
  }
  // Raised before the start callback, so a spin requested from inside it is refused.
  _isSpinning = true;
  if (onSpinStartEvent) onSpinStartEvent();
  _spin = Engine::Tweens::LocalRotateTo(*wheelCircle, {0, 0, -angle}, spinDuration, Engine::Tweens::Turn::ThroughAngles)
              .WithEase(Engine::Tweens::Ease::OutQuart)
              .SetTimeBase(Engine::TimeBase::Real)
              .WhenComplete([this] { Landed(); });
}

int PickerWheel::LandedIndex(float restingZ) const {
  const int n = _pieceCount;
  if (n <= 0) return 0;
  // fmod keeps the sign: -4860 gives -180, then 180. With eight pieces, (180 + 22.5) * 8 / 360 =
  // 4.5, so piece 4.
  float z = std::fmod(restingZ, 360.0f);
  if (z < 0) z += 360;
  // The outer fmod wraps the last half piece: of eight, 350 degrees gives 8.28, then 0.28, piece
  // 0.
  const float along = std::fmod((z + pieceHalfAngle) * static_cast<float>(n) / 360.0f, static_cast<float>(n));
  return std::clamp(static_cast<int>(along), 0, n - 1);
}

void PickerWheel::Landed() {
  const int index = LandedIndex(wheelCircle ? wheelCircle->LocalAngles().z : 0);
  // State is cleared before the end callback runs, so that callback may set new ones and spin
  // again.
  _isSpinning = false;
  auto ended = std::move(onSpinEndEvent);
  onSpinStartEvent = nullptr;
  onSpinEndEvent = nullptr;
  const auto& prizes = wheelDatas->SpinWheelDatas();
  if (static_cast<std::size_t>(index) >= prizes.size()) {
    Engine::Log::Warning("The wheel {} landed on piece {}, which its shortened prize list no longer has; no prize", Owner().Name(), index);
    // The caller still hears that the spin ended, with a default-made prize.
    if (ended) ended(WheelData{});
    return;
  }
  if (ended) ended(prizes[index]);
}

}  // namespace Vessik::UI
