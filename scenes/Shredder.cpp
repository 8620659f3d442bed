/*
 * Builds the shredder as one tree of objects hanging from the mouth, so the depths below are local
 * offsets down from the floor. MakeShredder has to run first: the shred zone it returns is what
 * MakeMatchZoneShredderParts gives to the merged-toy road. That second step adds to a match zone
 * made elsewhere and leaves it holding two effect templates. DefineShredEffects stands apart from
 * both and only registers builders under names in the template library.
 */
#include "scenes/Shredder.h"

#include <memory>
#include <string>

#include "board/EffectLifetime.h"
#include "board/Matcher.h"
#include "board/MergedToySpawner.h"
#include "board/ShredderBladeMover.h"
#include "board/ShredderGravityController.h"
#include "board/ToyDestroyZone.h"
#include "board/ToyMeshBuilder.h"
#include "foundation/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleEffect.h"
#include "scenes/SceneAssets.h"
#include "ui/HatchAnimationController.h"
#include "ui/MatchEffectController.h"
#include "ui/NewHatchAnimationController.h"
#include "ui/ToyPlaceEffectController.h"

namespace Vessik::Scenes {

namespace {

using Engine::SceneObject;

constexpr int BladesPerRow = 4;
constexpr float BladeSpacing = 0.45f;  // world units along a row
constexpr float RowOffset = 0.5f;      // each row's distance from the chute's middle
// With ShredHeight 4 the zone reaches from 0.5 to 4.5 under the floor, so the blades at 4.2 lie
// just inside its bottom. Change these three together.
constexpr float ShredDepth = 2.5f;     // the shred zone's middle under the floor
constexpr float ShredHeight = 4;       // tall enough for a toy of many pieces to be thrown back up
constexpr float BladeDepth = 4.2f;     // the blades, at the shred zone's bottom
constexpr float ChuteDepth = 2.75f;    // the chute's middle: from the floor to below the blades
constexpr float ChuteHeight = 5.5f;
// The volume there is 1 thick, so it covers 7.5 to 8.5, clear of the chute's end at 5.5.
constexpr float DestroyDepth = 8;      // the destroy zone's depth under the floor

// Shared by the chute, the shred zone and the destroy zone; the match zone's sweep uses another
// layer.
int ShredderLayer() { return Engine::Physics::LayerMask::LayerNamed("IgnoreShredderCollider"); }

// Goes through the toys' own mesh builder, so hatches and blades need no model files. The result
// is shared and const, which lets several renderers hold one mesh.
std::shared_ptr<const Engine::Render::Mesh> Surface(Toys::ToyShape shape, glm::vec3 size, Engine::Color body, Engine::Color accent) {
  Toys::ToyModel model;
  model.shape = shape;
  model.size = size;
  model.color = body;
  model.accent = accent;
  return std::make_shared<const Engine::Render::Mesh>(Toys::BuildToySurface(model, 2));
}

// `at` is relative to `parent`. The box is a trigger, so it notices what enters and lets it fall
// through; the caller adds the component that gives the volume its behaviour.
SceneObject& MakeVolume(Engine::Scene& scene, const char* name, Engine::Transform& parent, glm::vec3 at, glm::vec3 size) {
  auto& volume = scene.CreateObject(name, &parent);
  volume.SetLayer(ShredderLayer());
  volume.transform().SetLocalPosition(at);
  auto& box = volume.Add<Engine::Physics::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return volume;
}

// A flap in the floor whose animator a match opens, then closes again.
SceneObject& MakeHatch(Engine::Scene& scene, const char* name, Engine::Transform& parent, glm::vec3 at, const char* trigger,
                       Engine::Color colour) {
  auto& hatch = scene.CreateObject(name, &parent);
  hatch.transform().SetLocalPosition(at);
  auto& look = hatch.Add<Engine::Render::MeshRenderer>();
  look.mesh = Surface(Toys::ToyShape::RoundedBox, {2.6f, 0.06f, 1.6f}, colour, colour);
  look.groundShadow = false;
  auto& animator = hatch.Add<Engine::Widgets::Animator>();
  Engine::Widgets::AnimationState closed, open;
  closed.name = "Closed";
  // Closed loops and so holds until the trigger comes. Open runs once for 0.6 and then goes back
  // to Closed through `next`, so nobody has to ask for the closing.
  closed.loop = true;
  open.name = "Open";
  open.length = 0.6f;
  open.next = "Closed";
  animator.states = {closed, open};
  Engine::Widgets::AnimationTransition opening;
  // Must be spelled exactly as the name fired at this animator; the two hatches use different
  // ones.
  opening.trigger = trigger;
  opening.to = "Open";
  animator.transitions = {opening};
  return hatch;
}

// Appends to `row`, which is a list of the blade mover, so the blades made here are the ones it is
// given to turn. `x` picks the side; the height comes from the parent.
void MakeBladeRow(Engine::Scene& scene, const std::string& side, Engine::Transform& parent, float x,
                  std::vector<Engine::ObjectRef<Engine::Transform>>& row) {
  // One mesh serves the whole row.
  auto blade = Surface(Toys::ToyShape::StarPrism, {0.8f, 0.8f, 0.12f}, {0.62f, 0.64f, 0.7f, 1}, {0.85f, 0.86f, 0.9f, 1});
  for (int i = 0; i < BladesPerRow; ++i) {
    auto& object = scene.CreateObject(side + "Blade" + std::to_string(i), &parent);
    // Subtracting half of the last index centres the row: with four blades z is -0.675, -0.225,
    // 0.225 and 0.675.
    object.transform().SetLocalPosition({x, 0, (static_cast<float>(i) - (BladesPerRow - 1) / 2.0f) * BladeSpacing});
    auto& look = object.Add<Engine::Render::MeshRenderer>();
    look.mesh = blade;
    look.groundShadow = false;
    row.emplace_back(object.transform());
  }
}

}  // namespace

Toys::ToyShredZone& MakeShredder(Engine::Scene& scene, glm::vec3 mouth) {
  auto& shredder = scene.CreateObject("Shredder");
  shredder.transform().SetPosition(mouth);
  // Raised by half the flap's 0.06 thickness, so its underside lies level with the floor.
  auto& hatch = MakeHatch(scene, "Hatch", shredder.transform(), {0, 0.03f, 0}, "IsToyMatch", {0.36f, 0.38f, 0.44f, 1});
  hatch.Add<UI::Animations::HatchAnimationController>();
  auto& inner = MakeHatch(scene, "NewHatch", shredder.transform(), {0, -1, 0}, "Open", {0.3f, 0.3f, 0.34f, 1});
  inner.Add<UI::Animations::NewHatchAnimationController>();

  auto& blades = scene.CreateObject("Blades", &shredder.transform());
  blades.transform().SetLocalPosition({0, -BladeDepth, 0});
  auto& mover = blades.Add<Toys::ShredderBladeMover>();
  MakeBladeRow(scene, "Left", blades.transform(), -RowOffset, mover.leftBlades);
  MakeBladeRow(scene, "Right", blades.transform(), RowOffset, mover.rightBlades);

  // Its middle at 2.75 and height of 5.5 make it start right at the floor and end 1.3 below the
  // blades' centres.
  MakeVolume(scene, "Chute", shredder.transform(), {0, -ChuteDepth, 0}, {3, ChuteHeight, 2.6f}).Add<Toys::ShredderGravityController>();
  auto& zone = MakeVolume(scene, "ShredZone", shredder.transform(), {0, -ShredDepth, 0}, {2.4f, ShredHeight, 2.4f});
  // Silent until it is told to play, rather than sounding as the board loads.
  zone.Add<Engine::Audio::AudioSource>().playWhenEnabled = false;
  auto& shredding = zone.Add<Toys::ToyShredZone>();
  shredding.settings = &Asset<Core::Settings>("Settings");
  // Far wider than the 3 by 2.6 chute, so pieces that drift sideways on the way down still land in
  // it.
  MakeVolume(scene, "DestroyZone", shredder.transform(), {0, -DestroyDepth, 0}, {20, 1, 20}).Add<Toys::ToyDestroyZone>();
  return shredding;
}

void MakeMatchZoneShredderParts(Engine::Scene& scene, SceneObject& matchZone, Engine::Transform& mergePoint,
                                Toys::ToyShredZone& shredder) {
  // The road's own trigger, on a layer that meets the merged toys' pieces,
  // sweeps the pieces left in the zone once the board is cleared.
  auto& sweep = scene.CreateObject("MatchZone", &matchZone.transform());
  // The layer belongs to the object, which is why the sweep is a child of its own: the match zone
  // keeps its own layer.
  sweep.SetLayer(Engine::Physics::LayerMask::LayerNamed("Grabbed"));
  auto& volume = sweep.Add<Engine::Physics::BoxCollider>();
  volume.size = {4, 2, 2};
  // Half the height, so the box stands on the zone's origin, from 0 to 2, instead of being sunk
  // halfway into it.
  volume.center = {0, 1, 0};
  volume.isTrigger = true;
  auto& road = sweep.Add<Toys::MergedToySpawner>();
  road.toyShredZone = &shredder;
  road.mergePoint = &mergePoint;
  auto* matcher = matchZone.Get<Toys::Matcher>();
  for (auto* hatch : shredder.Owner().FindAllInChildren<UI::Animations::HatchAnimationController>(true)) {
    hatch->matcher = matcher;
  }
  for (auto* hatch : shredder.Owner().FindAllInChildren<UI::Animations::NewHatchAnimationController>(true)) {
    hatch->matcher = matcher;
  }

  // Parts of a template are created under its transform and not through the scene, so they belong
  // to the template.
  auto& burst = scene.CreateTemplate("MatchEffect");
  auto& stars = SceneObject::Create("Stars", &burst.transform()).Add<Engine::Widgets::ParticleEffect>();
  stars.duration = 0.7f;
  stars.count = 18;
  stars.startColor = {1, 0.85f, 0.25f, 1};
  auto& confetti = SceneObject::Create("Confetti", &burst.transform()).Add<Engine::Widgets::ParticleEffect>();
  confetti.duration = 0.9f;
  confetti.count = 12;
  confetti.startSize = 0.2f;
  confetti.randomHues = true;
  auto& matched = matchZone.Add<UI::MatchEffectController>();
  matched.matchEffectPrefab = &burst;
  // The same point the road was given, so the burst shows where the pair merges.
  matched.mergePoint = &mergePoint;

  auto& puff = scene.CreateTemplate("ToyPlaceEffect");
  auto& dust = SceneObject::Create("Puff", &puff.transform()).Add<Engine::Widgets::ParticleEffect>();
  dust.duration = 0.4f;
  dust.count = 10;
  dust.startSpeed = 1.5f;
  dust.startSize = 0.18f;
  dust.startColor = {0.95f, 0.95f, 1, 0.8f};
  matchZone.Add<UI::ToyPlaceEffectController>().toyPlaceEffectPrefab = &puff;
}

void DefineShredEffects(Engine::TemplateLibrary& library) {
  // The lambda fills in the object the library hands it, so it must not capture anything local to
  // this function.
  library.Define("ShredSparks", [](SceneObject& effect) {
    auto& sparks = SceneObject::Create("Sparks", &effect.transform()).Add<Engine::Widgets::ParticleEffect>();
    sparks.duration = 0.5f;
    sparks.count = 12;
    sparks.startSize = 0.15f;
    // Left to whoever shows the effect, so the colour can be set before the particles start.
    sparks.playWhenEnabled = false;
    // Taken from the duration, so a longer burst is not cut short.
    effect.Add<Toys::EffectLifetime>().seconds = sparks.duration;
  });
  library.Define("ShredFlash", [](SceneObject& effect) {
    effect.Add<Engine::Render::WorldSprite>().sprite = "icon_star";
    auto& animator = effect.Add<Engine::Widgets::Animator>();
    Engine::Widgets::AnimationState flash;
    flash.name = "Flash";
    flash.length = 0.4f;
    animator.states = {flash};
    // Repeats the length of the flash state above; change both together.
    effect.Add<Toys::EffectLifetime>().seconds = 0.4f;
  });
}

}  // namespace Vessik::Scenes
