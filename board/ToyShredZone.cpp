/*
 * Follows each toy piece through the trigger by a count of its exits, kept under the piece's
 * creation number. OnTriggerEntered opens the count, OnTriggerExited raises it, and
 * OnTriggerStaying reads it to choose between pushing the toy up and calling ReleaseToyPart. The
 * release detaches the piece, starts the coroutine that shrinks and destroys it, and plays sound
 * and effect from the toy's metadata.
 */
#include "board/ToyShredZone.h"

#include <algorithm>
#include <vector>

#include "board/Toy.h"
#include "board/ToyPart.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::Toys {

namespace {

constexpr const char* PieceTag = "ToyPart";
constexpr float ShrinkFactor = 0.8f;
constexpr float FlatEffectHeight = 2;  // world y of an effect drawn as a flat picture
const Engine::Color NoMaterialColor{0.5f, 0.5f, 0.5f, 1};

bool IsPiece(const Engine::Physics::Collider& collider) { return collider.Owner().HasTag(PieceTag); }
long IdentityOf(const Engine::SceneObject& piece) { return piece.CreationOrder(); }

}  // namespace

void ToyShredZone::OnWake() { _toySoundEffectSource = Owner().Get<Engine::Audio::AudioSource>(); }

void ToyShredZone::OnStart() {
  if (auto* camera = Engine::Camera::Main()) _cameraPosition = camera->transform().Position();
}

void ToyShredZone::OnTriggerEntered(Engine::Physics::Collider& other) {
  // try_emplace leaves an existing count alone, so coming back in does not reset the passes
  // already made.
  if (IsPiece(other)) _toyEnterCounter.try_emplace(IdentityOf(other.Owner()), 0);
}

void ToyShredZone::OnTriggerExited(Engine::Physics::Collider& other) {
  if (IsPiece(other)) ++_toyEnterCounter[IdentityOf(other.Owner())];
}

void ToyShredZone::OnTriggerStaying(Engine::Physics::Collider& other) {
  if (!IsPiece(other)) return;
  Engine::SceneObject& piece = other.Owner();
  auto counter = _toyEnterCounter.find(IdentityOf(piece));
  // With maxEnterCount at 1, the first stay finds 0 and pushes; the exit makes it 1, and the first
  // stay after re-entry breaks the piece off.
  if (counter != _toyEnterCounter.end() && counter->second >= maxEnterCount) {
    // A broken piece has its own body and may still lie in the volume: it is neither released
    // again nor pushed.
    if (!piece.Get<Engine::Physics::RigidBody>()) ReleaseToyPart(piece);
    return;
  }
  if (auto* body = piece.FindInParents<Engine::Physics::RigidBody>()) {
    body->AddImpulseAtPoint(glm::vec3(0, 1, 0) * force, piece.transform().Position());
  }
}

int ToyShredZone::EnterCount(const Engine::SceneObject& piece) const {
  auto counter = _toyEnterCounter.find(IdentityOf(piece));
  return counter == _toyEnterCounter.end() ? -1 : counter->second;
}

void ToyShredZone::ReleaseToyPart(Engine::SceneObject& piece) {
  // Over capacity twice, or the root's own mesh: a body of its own is never given twice.
  if (piece.Get<Engine::Physics::RigidBody>()) return;
  // The toy, its metadata and the count-off all depend on the parent chain, so they must come
  // before SetParent(nullptr).
  auto* toy = piece.FindInParents<Toy>();
  const ToyMetadata* metadata = toy ? toy->Metadata() : nullptr;
  if (auto* part = piece.Get<ToyPart>()) part->CountOff();
  piece.transform().SetParent(nullptr);
  piece.Add<Engine::Physics::RigidBody>();
  StartTask(ScaleDownCoroutine(piece, IdentityOf(piece)));
  PlaySoundEffect(metadata);
  PlayEffect(metadata, IncreaseSaturation(GetInnerColor(piece), innerColorSaturationMultiplier), piece.transform().Position());
}

Engine::Coroutine ToyShredZone::ScaleDownCoroutine(Engine::ObjectRef<Engine::SceneObject> piece, long identity) {
  for (int step = 0; step < partLifeTime; ++step) {
    co_await Engine::GameSeconds{OneSecond};
    // The piece may have been destroyed during the wait, so the reference is tested after each
    // one.
    if (!piece) co_return;
    // The factor compounds: after the default 10 steps a piece is at 0.8^10, about 0.11 of its
    // size.
    piece->transform().SetLocalScale(piece->transform().LocalScale() * ShrinkFactor);
  }
  // Dropped together with the piece, so that the map does not keep counts of pieces shredded here.
  _toyEnterCounter.erase(identity);
  Engine::Destroy(*piece);
}

void ToyShredZone::PlaySoundEffect(const ToyMetadata* metadata) {
  // While the source is playing, a further break stays silent; its sound is not queued.
  if (!settings || !settings->IsSoundOn() || !_toySoundEffectSource || _toySoundEffectSource->IsPlaying()) return;
  if (metadata && metadata->SoundEffect()) _toySoundEffectSource->PlayOnce(*metadata->SoundEffect());
}

Engine::Color ToyShredZone::GetInnerColor(const Engine::SceneObject& piece) {
  auto* look = piece.Get<Engine::Render::MeshRenderer>();
  return look ? look->color : NoMaterialColor;
}

Engine::Color ToyShredZone::IncreaseSaturation(Engine::Color color, float multiplier) {
  float hue = 0, saturation = 0, value = 0;
  // A saturation of 0.5 with multiplier 0.2 becomes 0.6, and 0.9 would give 1.08 and is held at 1.
  // Grey has saturation 0 and stays grey.
  Engine::Color::ToHsv(color, hue, saturation, value);
  // A full saturation stays full: above it a channel would go below zero.
  Engine::Color vivid = Engine::Color::FromHsv(hue, std::min(1.0f, saturation * (1 + multiplier)), value);
  // The HSV values carry no alpha, so it is copied over from the input.
  vivid.a = color.a;
  return vivid;
}

void ToyShredZone::PlayEffect(const ToyMetadata* metadata, Engine::Color color, glm::vec3 position) {
  if (!metadata || metadata->Effects().empty()) return;
  // With 0.2, a draw below 0.8 ends here, which leaves about one break in five.
  if (Engine::Random::Unit() < 1 - effectProbability) return;
  const auto& effects = metadata->Effects();
  Engine::SceneObject* effectTemplate = effects[Engine::Random::RangeExclusive(0, static_cast<int>(effects.size()))].Get();
  if (!effectTemplate) return;
  Engine::SceneObject& effect = Engine::Instantiate(*effectTemplate);
  // Particles take precedence and play at the piece itself; the flat picture is tried only when
  // there are none.
  if (auto* particles = effect.FindInChildren<Engine::Widgets::ParticleEffect>()) {
    effect.transform().SetPosition(position);
    particles->startColor = color;
    particles->Play();
    return;
  }
  auto* picture = effect.FindInChildren<Engine::Render::WorldSprite>();
  if (picture && effect.FindInChildren<Engine::Widgets::Animator>()) {
    // Keeps the piece's x and z but a fixed height: a break at (3, 0.5, 4) shows its picture at
    // (3, 2, 4).
    effect.transform().SetPosition({position.x, FlatEffectHeight, position.z});
    // Faces the camera position stored in OnStart, so later camera moves are not followed.
    effect.transform().Face(_cameraPosition);
    picture->color = color;
  }
}

}  // namespace Vessik::Toys
