/*
 * Assembles a lit board of toys and a canvas interface directly from scene objects.
 * BuildStandInLevel places the camera, light, ground and rack, scatters the toys from a seeded
 * generator and finally calls Interface for the canvas. Small helpers create one object each or
 * dress an existing one with a picture or text. The result holds plain pointers to the objects
 * callers may want, which live in the scene. A current SpriteDrawings table must exist beforehand,
 * because pictures are looked up in it.
 */
#include "support/StandInLevel.h"

#include <random>

#include "platform/engine/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/StandInMeshes.h"

namespace Vessik::Testing {

namespace {
using Engine::Color;
using Engine::SceneObject;
using Engine::Render::MeshRenderer;
using Engine::Widgets::Image;
using Engine::Widgets::RectTransform;
using Engine::Widgets::Text;

// The mesh is held by shared pointer, so many objects can draw the same one with their own
// position, scale and colour.
SceneObject& Solid(const std::string& name, std::shared_ptr<const Engine::Render::Mesh> mesh, glm::vec3 position,
                   glm::vec3 scale, Color color, bool shadow) {
  auto& object = SceneObject::Create(name);
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  auto& renderer = object.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.color = color;
  renderer.groundShadow = shadow;
  return object;
}

RectTransform& Rect(const std::string& name, RectTransform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  // The cast holds because the object is created with a RectTransform as its transform. Both
  // anchors get the same point, which pins the element to one spot of its parent.
  auto& rect = static_cast<RectTransform&>(SceneObject::Create(name, std::make_unique<RectTransform>(), &parent).transform());
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image& Picture(RectTransform& rect, const std::string& sprite, Color color = Color::White(), bool nineSlice = false) {
  auto& image = rect.Owner().Add<Image>();
  // The table is used without a null check, so one must be current before any picture is made.
  image.sprite = Engine::Render::SpriteDrawings::Current()->SpriteNamed(sprite);
  image.color = color;
  image.nineSlice = nineSlice;
  return image;
}

Text& Label(RectTransform& rect, const std::string& words, float size, Color color,
            Engine::Widgets::Alignment alignment = Engine::Widgets::Alignment::Center) {
  auto& text = rect.Owner().Add<Text>();
  text.text = words;
  text.fontSize = size;
  text.color = color;
  text.alignment = alignment;
  return text;
}

// An icon on a rounded plate with an amount beside it.
void Counter(RectTransform& bar, const std::string& name, glm::vec2 position, const std::string& icon,
             const std::string& amount) {
  auto& plate = Rect(name, bar, {0.5f, 0.5f}, position, {250, 86});
  Picture(plate, "bar", Color(0, 0, 0, 0.28f), true);
  // The icon is 96 high on a plate of 86, so it overlaps the plate's edge on purpose of its size
  // alone.
  Picture(Rect(name + "Icon", plate, {0, 0.5f}, {10, 0}, {96, 96}), icon);
  Label(Rect(name + "Amount", plate, {0.5f, 0.5f}, {30, 0}, {170, 80}), amount, 48, Color::White());
}

void PowerUpButton(RectTransform& row, int index, const std::string& icon, int count) {
  // Four buttons sit evenly about the row's middle: index 0 to 3 gives x of -345, -115, 115 and
  // 345. The 1.5 assumes four, so another number of buttons would be off centre.
  auto& button = Rect("PowerUp" + std::to_string(index), row, {0.5f, 0.5f}, {(index - 1.5f) * 230, 0}, {190, 190});
  Picture(button, "button", Color::FromBytes(255, 214, 92), true);
  Picture(Rect("Icon", button, {0.5f, 0.5f}, {0, 8}, {140, 140}), icon);
  auto& badge = Rect("Count", button, {1, 1}, {-14, -14}, {70, 70});
  Picture(badge, "badge");
  Label(Rect("Number", badge, {0.5f, 0.5f}, {0, 2}, {70, 70}), std::to_string(count), 38, Color::White());
}

void Interface(StandInLevelParts& parts) {
  auto& canvasObject = SceneObject::Create("Interface", std::make_unique<RectTransform>());
  parts.canvas = &canvasObject;
  canvasObject.Add<Engine::Widgets::Canvas>();
  auto& scaler = canvasObject.Add<Engine::Widgets::CanvasScaler>();
  // The sizes and offsets below are written for a 1080 by 1920 layout, which the scaler fits to
  // the actual screen.
  scaler.referenceResolution = {1080, 1920};
  scaler.widthHeightBlend = 0.5f;
  auto& root = static_cast<RectTransform&>(canvasObject.transform());

  auto& top = Rect("TopBar", root, {0.5f, 1}, {0, -110}, {1040, 190});
  Picture(top, "panel_header", Color::FromBytes(86, 70, 170), true);
  Counter(top, "Gold", {-370, 30}, "icon_gold", "1,250");
  Counter(top, "Stars", {-95, 30}, "icon_star", "36");
  Counter(top, "Lives", {180, 30}, "icon_life", "5");
  Picture(Rect("Pause", top, {1, 0.5f}, {-80, 30}, {110, 110}), "button_round", Color::FromBytes(255, 120, 90));
  Picture(Rect("PauseIcon", top, {1, 0.5f}, {-80, 34}, {64, 64}), "icon_pause");
  auto& timer = Rect("Timer", top, {0.5f, 0}, {0, 20}, {330, 70});
  Picture(timer, "bar", Color(1, 1, 1, 0.95f), true);
  Picture(Rect("Clock", timer, {0, 0.5f}, {40, 0}, {64, 64}), "icon_clock");
  Label(Rect("Time", timer, {0.5f, 0.5f}, {25, 0}, {230, 64}), "01:25", 46, Color::FromBytes(43, 33, 64));
  auto& bar = Rect("LevelBar", top, {0.5f, 0}, {0, -40}, {330, 28});
  Picture(bar, "bar", Color(0, 0, 0, 0.3f), true);
  auto& fill = Rect("Fill", bar, {0.5f, 0.5f}, {0, 0}, {330, 28});
  // The fill has the bar's full size and shows only part of itself: an amount of 0.62 covers about
  // 205 of the 330 units. Picture returns the image so that its fill style can be set here.
  Picture(fill, "bar", Color::FromBytes(110, 220, 110), true).fillStyle = Image::Fill::Horizontal;
  fill.Owner().Get<Image>()->SetFillAmount(0.62f);

  auto& level = Rect("Level", root, {0.5f, 1}, {0, -300}, {600, 80});
  Label(level, "Level 12", 60, Color::FromBytes(60, 40, 110));

  auto& row = Rect("PowerUps", root, {0.5f, 0}, {0, 150}, {1000, 200});
  const char* icons[] = {"powerup_hint", "powerup_magnet", "powerup_freeze", "powerup_extra_time"};
  // The counts come out as 3, 2, 1 and 3.
  for (int i = 0; i < 4; ++i) PowerUpButton(row, i, icons[i], 3 - i % 3);
}
}  // namespace

StandInLevelParts BuildStandInLevel(const StandInLevel& level) {
  StandInLevelParts parts;
  auto& camera = SceneObject::Create("Main Camera");
  auto& view = camera.Add<Engine::Camera>();
  view.isMain = true;
  view.orthographic = true;
  view.halfHeight = 8.4f;
  view.clearColor = Color::FromBytes(250, 228, 196);
  camera.transform().SetPosition({0, 16, -10.5f});
  camera.transform().Face({0, 0, 0.8f});
  parts.camera = &camera;

  auto& sun = SceneObject::Create("Light");
  sun.transform().Face(glm::vec3(0.35f, -1.0f, 0.55f));
  sun.Add<Engine::Render::DirectionalLight>();

  // This box reaches 0.42 from its centre, so a scale of 1 gives a side of 0.84. The ground,
  // scaled 12 wide, is therefore 10.08 wide, and its top lies at -0.5 + 0.42 = -0.08.
  auto cube = MakeStandInMesh(StandInShape::Box, Color::White());
  Solid("Ground", cube, {0, -0.5f, 1}, {12, 1, 24}, Color::FromBytes(255, 239, 214), false);
  for (float side : {-1.0f, 1.0f}) Solid("Wall", cube, {side * 4.6f, 0.2f, 1}, {0.4f, 0.4f, 17}, Color::FromBytes(240, 170, 120), false);
  Solid("Rack", cube, {0, 0.1f, -5.1f}, {8.4f, 0.2f, 1.5f}, Color::FromBytes(120, 96, 200), false);
  for (int slot = 0; slot < 7; ++slot) {
    // Seven slots 1.16 apart run from x = -3.48 to 3.48, centred on the rack. The rack toys and
    // the sparkle use the same spacing and must change with it.
    Solid("Slot", cube, {-3.48f + slot * 1.16f, 0.22f, -5.1f}, {1.02f, 0.06f, 1.15f}, Color::FromBytes(170, 150, 235), false);
  }

  // The seed fixes the layout for a given build. Each toy takes five draws in turn, so an added or
  // removed draw shifts all the toys after it.
  std::mt19937 random(level.seed);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<std::shared_ptr<const Engine::Render::Mesh>> meshes;
  // One mesh per kind, indexed by kind and shared by its copies on the board and in the rack.
  for (int kind = 0; kind < level.kinds; ++kind) meshes.push_back(MakeStandInToy(kind));
  for (int kind = 0; kind < level.kinds; ++kind) {
    for (int copy = 0; copy < level.perKind; ++copy) {
      // Numbers the toys across all kinds: with 3 per kind, copy 1 of kind 2 is 7. Toys whose
      // number leaves 3 when divided by 4 are lifted from 0.48 to 0.98, which gives the heap a
      // second height.
      int index = kind * level.perKind + copy;
      glm::vec3 at(-3.6f + 7.2f * unit(random), 0.48f + 0.5f * (index % 4 == 3), -3.2f + 10.5f * unit(random));
      auto& toy = Solid("Toy" + std::to_string(kind), meshes[kind], at, glm::vec3(1.05f), Color::White(), true);
      toy.transform().SetAngles({unit(random) * 360, unit(random) * 360, unit(random) * 30});
      // Only the toys on the board are put on layer 1; those in the rack keep the layer they were
      // created with.
      toy.SetLayer(1);
      parts.toys.push_back(&toy);
    }
  }
  // The second bound keeps meshes[slot] in range when there are fewer than three kinds.
  for (int slot = 0; slot < 3 && slot < level.kinds; ++slot) {
    auto& toy = Solid("RackToy", meshes[slot], {-3.48f + slot * 1.16f, 0.75f, -5.1f}, glm::vec3(0.9f), Color::White(), true);
    toy.transform().SetAngles({-20, 20, 0});
    parts.rackToys.push_back(&toy);
  }
  // With kinds or perKind at 0 the board is empty, and front() would be undefined.
  if (!parts.toys.empty()) {
    auto& outline = parts.toys.front()->Add<Engine::Render::Outline>();
    outline.lineWidth = 3;
  }
  auto& sparkle = SceneObject::Create("Sparkle");
  // An x of 1.16 is slot 4 counted from 0 (-3.48 + 4 * 1.16), past the three slots that hold toys.
  sparkle.transform().SetPosition({1.16f, 1.2f, -5.1f});
  auto& effect = sparkle.Add<Engine::Widgets::ParticleEffect>();
  effect.loop = true;
  effect.duration = 1.2f;
  effect.startSize = 0.28f;
  effect.startSpeed = 2.2f;
  effect.randomHues = true;
  Interface(parts);
  return parts;
}

}  // namespace Vessik::Testing
