#include "scenes/SceneBuilders.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "board/GameZone.h"
#include "board/GameZoneCreator.h"
#include "board/MatchHint.h"
#include "board/Matcher.h"
#include "board/MatchObjects.h"
#include "board/OutlineHint.h"
#include "board/SafeAreaCameraAdapter.h"
#include "board/TavolinEffectCotroller.h"
#include "board/TavolinGrillScaler.h"
#include "board/TavolinScaler.h"
#include "board/TavolinZoneClear.h"
#include "board/ToyAudioController.h"
#include "board/ToyCatalogue.h"
#include "board/ToyHolder.h"
#include "board/ToyInSlotRotator.h"
#include "board/ToyMeshBuilder.h"
#include "board/ToyScaleData.h"
#include "board/ToyScaleDataController.h"
#include "board/ToySpawner.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/Settings.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "foundation/ToyDataLogger.h"
#include "foundation/UserData.h"
#include "level/FailStatusHolder.h"
#include "level/LevelProgress.h"
#include "level/UnlockToysLevelData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/input/BodyPicker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Shredder.h"
#include "ui/Popup.h"

namespace Vessik::Scenes {

namespace {

using Engine::SceneObject;
using Engine::Physics::BoxCollider;

// The camera looks down on the ground at 60 degrees; its view's centre meets
// the ground at this z, so the rack area lies in front of the play area.
constexpr float CameraPitch = 60;          // degrees below the horizon
constexpr float CameraDistance = 30;       // world units from the ground point it centres
constexpr float ViewCentreZ = 3.5f;
constexpr float CameraHalfHeight = 8;      // 9 world units across the bottom edge of a 9:16 screen
constexpr int RackSize = 7;
constexpr float SlotSpacing = 1.15f;       // world units, before the rack area's fit
constexpr float DragPlaneHeight = 3;       // lifted toys follow this plane
constexpr float MatchZoneZ = -3.5f;        // the pair board's match zone, before the spawn box
constexpr glm::vec2 ReferenceResolution{1080, 1920};
constexpr Engine::Color FloorColor{0.62f, 0.66f, 0.72f, 1};  // pale and grey: every toy colour stands out on it

// Looks an asset up by type and name. A miss is logged and returned as null, so check the result
// before reading through it, as MakeSpawner does with the catalogue.
template <typename T>
T* Asset(const char* name) {
  T* found = Engine::Game::Current().Assets().Find<T>(name);
  if (!found) Engine::Log::Error("The board scene needs the asset {}", name);
  return found;
}

int Layer(const char* name) { return Engine::Physics::LayerMask::LayerNamed(name); }

void MakeCamera(Engine::Scene& scene, int pickMask = Engine::Physics::LayerMask::Of({"Toys"})) {
  auto& object = scene.CreateObject("Main Camera");
  object.SetTag("MainCamera");
  glm::vec3 forward(0, -std::sin(glm::radians(CameraPitch)), std::cos(glm::radians(CameraPitch)));
  object.transform().SetPosition(glm::vec3(0, 0, ViewCentreZ) - forward * CameraDistance);
  object.transform().SetAngles({CameraPitch, 0, 0});
  auto& camera = object.Add<Engine::Camera>();
  camera.isMain = true;
  camera.orthographic = true;
  camera.halfHeight = CameraHalfHeight;
  camera.nearPlane = 0.3f;
  camera.farPlane = 100;
  object.Add<Engine::BodyPicker>().pickMask = pickMask;
}

// The camera's fit to the screen: on a canvas of the board, woken before the walls.
void MakeCameraFit(Engine::Scene& scene) {
  auto& object = scene.CreateObject("BoardCanvas", std::make_unique<Engine::Widgets::RectTransform>());
  object.Add<Engine::Widgets::Canvas>();
  auto& scaler = object.Add<Engine::Widgets::CanvasScaler>();
  scaler.referenceResolution = ReferenceResolution;
  object.Add<Toys::SafeAreaCameraAdapter>();
}

// The collider gets no size of its own: the object's scale stretches it. `boxCenter` is in local
// units and is stretched too, so 0.5 along z moves the box by half its depth and the position then
// marks its near face, not its middle.
SceneObject& MakeStaticBox(Engine::Scene& scene, const std::string& name, glm::vec3 position, glm::vec3 scale,
                           glm::vec3 boxCenter, Engine::Transform* parent = nullptr) {
  auto& object = scene.CreateObject(name, parent);
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  object.Add<BoxCollider>().center = boxCenter;
  return object;
}

// The top face of a unit box: the part of the ground the camera sees, where shadows fall.
std::shared_ptr<const Engine::Render::Mesh> TopFace() {
  // The face lies at y = 0.5 in local units. Ground is one unit high and centred at y = -0.5, so
  // the face ends up at y = 0.
  auto face = std::make_shared<Engine::Render::Mesh>();
  face->positions = {{-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}};
  face->normals.assign(4, {0, 1, 0});
  // The winding agrees with the normals: for 0, 2, 1 the edges (1, 0, 1) and (1, 0, 0) have a
  // cross product along +y. Keep that order if the corners change, or the face turns its back to
  // the camera.
  face->indices = {0, 2, 1, 0, 3, 2};
  return face;
}

// A quad in the floor's colour far behind the board, facing the camera and
// stretched over its whole view: a window wider than the ground still shows floor at its sides.
void MakeBackdrop(Engine::Scene& scene) {
  constexpr float Depth = 90;  // world units in front of the camera, inside its far plane
  Engine::SceneObject* camera = scene.FindRoot("Main Camera");
  auto& backdrop = scene.CreateObject("Backdrop");
  backdrop.transform().SetPosition(camera->transform().Position() + camera->transform().Forward() * Depth);
  backdrop.transform().SetAngles(camera->transform().Angles());
  auto quad = std::make_shared<Engine::Render::Mesh>();
  quad->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  quad->normals.assign(4, {0, 0, -1});
  quad->indices = {0, 2, 1, 0, 3, 2};
  auto& look = backdrop.Add<Engine::Render::MeshRenderer>();
  look.mesh = std::move(quad);
  look.color = FloorColor;
  look.groundShadow = false;
  backdrop.Add<Tavolin::TavolinGrillScaler>();
}

// What later steps need from the play area.
struct PlayArea {
  Engine::Transform* dragLayer = nullptr;
};

PlayArea MakePlayArea(Engine::Scene& scene, float dragNearEdgeZ = -3) {
  // A plane lifted toys follow: from its near edge (its position) towards +z, as deep as its scale.
  auto& drag = MakeStaticBox(scene, "DragLayer", {0, DragPlaneHeight, dragNearEdgeZ}, {20, 0.1f, 16}, {0, 0, 0.5f});
  drag.SetLayer(Layer("Drag"));
  auto& ground = MakeStaticBox(scene, "Ground", {0, -0.5f, 5}, {60, 1, 80}, {0, 0, 0});
  auto& floor = ground.Add<Engine::Render::MeshRenderer>();
  floor.mesh = TopFace();
  floor.color = FloorColor;
  floor.groundShadow = false;

  auto& wall = scene.CreateTemplate("Wall");
  wall.Add<BoxCollider>();
  auto& zone = scene.CreateObject("GameZoneCreator");
  auto& creator = zone.Add<Toys::GameZoneCreator>();
  creator.gameZone = Asset<Toys::GameZone>("GameZone");
  creator.tempColliderPrefab = &wall;
  creator.dragLayer = &drag.transform();
  return {&drag.transform()};
}

void MakeSpawner(Engine::Scene& scene) {
  auto& object = scene.CreateObject("ToySpawner");
  object.Add<Toys::ToyScaleDataController>().toyScaleData = Asset<Toys::ToyScaleData>("ToyScaleData");
  auto& spawner = object.Add<Toys::ToySpawner>();
  spawner.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  spawner.gameZone = Asset<Toys::GameZone>("GameZone");
  spawner.userData = Asset<Core::UserData>("UserData");
  spawner.toyDataLogger = Asset<Data::ToyDataLogger>("ToyDataLogger");
  spawner.toyDataInSlotLogger = Asset<Data::ToyDataInSlotLogger>("ToyDataInSlotLogger");
  // Without the catalogue the spawner's lists stay at their defaults.
  if (auto* catalogue = Asset<Toys::ToyCatalogue>("ToyCatalogue")) {
    spawner.unbreakableToys = catalogue->unbreakableToys;
    spawner.fastFoodObjects = catalogue->fastFoodObjects;
    spawner.vessikFastFoodObjects = catalogue->vessikFastFoodObjects;
    spawner.fastFoodTutorialObjects = catalogue->fastFoodTutorialObjects;
    spawner.vessikTutorialObjects = catalogue->vessikTutorialObjects;
  }
  // The next-toy bar of the claim popup reads the spawner's lists.
  auto& unlocks = scene.CreateObject("UnlockToysLevelData").Add<Levels::UnlockToysLevelData>();
  // The progress and user data are taken from the spawner instead of being looked up again, so
  // both components use the same assets and a missing one is logged once here.
  unlocks.toySpawner = &spawner;
  unlocks.levelProgress = spawner.levelProgress;
  unlocks.claimStarPopup = Asset<UI::Popup>("ClaimStarPopup");
  unlocks.claimStarPopupOld = Asset<UI::Popup>("OldClaimStarPopup");
  unlocks.claimStartPopupLogger = Asset<Ads::ClaimStarPopupLogger>("ClaimStarPopupLogger");
  unlocks.userData = spawner.userData;
}

// What the player sees of the rack: a tray under the slots and a plate in each.
void MakeRackLook(Engine::Scene& scene, Engine::Transform& rackArea) {
  // The tray and plates come from the same surface builder as the toys, so the rack needs no mesh
  // asset.
  auto shape = [](glm::vec3 size, Engine::Color body, Engine::Color top) {
    Toys::ToyModel model;
    model.shape = Toys::ToyShape::RoundedBox;
    model.size = size;
    model.color = body;
    model.accent = top;
    return std::make_shared<const Engine::Render::Mesh>(Toys::BuildToySurface(model, 2));
  };
  auto place = [&](const std::string& name, Engine::Transform& parent, glm::vec3 at,
                   std::shared_ptr<const Engine::Render::Mesh> mesh) {
    // The tray is a child of the rack area and the plates are children of the tray, so whatever
    // moves or scales the rack area carries them along with the slots.
    auto& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition(at);
    auto& look = object.Add<Engine::Render::MeshRenderer>();
    look.mesh = std::move(mesh);
    look.groundShadow = false;
    return &object.transform();
  };
  // 7 * 1.15 + 0.3 = 8.35 units, which leaves a rim of 0.15 beyond the outer slots' share at each
  // end.
  const float width = RackSize * SlotSpacing + 0.3f;
  // The rack area is at y = 0.6, so the tray's centre is at -0.15. At 0.4 high its top comes to
  // 0.05, just above the ground.
  Engine::Transform* tray = place("RackTray", rackArea, {0, -0.75f, 0},
                                  shape({width, 0.4f, 1.6f}, {0.55f, 0.36f, 0.22f, 1}, {0.86f, 0.66f, 0.43f, 1}));
  // Each plate is 1.15 - 0.15 = 1 unit wide, which leaves a gap of 0.15 to the next. The mesh is
  // built once and shared by the plates.
  auto plate = shape({SlotSpacing - 0.15f, 0.08f, 1.25f}, {0.62f, 0.43f, 0.27f, 1}, {0.74f, 0.53f, 0.33f, 1});
  for (int i = 0; i < RackSize; ++i) {
    // The x formula must match the one for the slots in MakeRack, or plates and slots drift apart.
    // The tray's top is 0.2 above its centre and a plate reaches from 0.18 to 0.26, so it is sunk
    // in a little and 0.06 of it shows.
    place("SlotPlate" + std::to_string(i), *tray, {(static_cast<float>(i) - (RackSize - 1) / 2.0f) * SlotSpacing, 0.22f, 0}, plate);
  }
}

void MakeRack(Engine::Scene& scene, const PlayArea& area) {
  auto& rackArea = scene.CreateObject("TavolinArea");
  rackArea.transform().SetPosition({0, 0.6f, -2.8f});
  std::vector<Engine::ObjectRef<Engine::Transform>> slots;
  for (int i = 0; i < RackSize; ++i) {
    auto& slot = scene.CreateObject("Slot" + std::to_string(i), &rackArea.transform());
    // Centres the row on the rack area: slot 0 is at -3.45, slot 3 at 0 and slot 6 at 3.45. The
    // list handed to the rack keeps this order, from low x to high.
    slot.transform().SetLocalPosition({(static_cast<float>(i) - (RackSize - 1) / 2.0f) * SlotSpacing, 0, 0});
    slot.Add<Tavolin::ToyInSlotRotator>();
    slots.emplace_back(slot.transform());
  }
  MakeRackLook(scene, rackArea.transform());
  auto& ground = scene.CreateObject("MatchZoneGround");
  // A bare transform on the ground at the same z as the rack area, for the scaler to work with.
  ground.transform().SetPosition({0, 0, -2.8f});
  // Keeps board toys out of the rack area; its far face stays where the play area begins.
  auto& back = MakeStaticBox(scene, "BackMiddleCollider", {0, 0, -2}, {20, 3, 1.5f}, {0, 0.5f, 0.5f});

  auto& fit = scene.CreateObject("TavolinScaler");
  auto& scaler = fit.Add<Tavolin::TavolinScaler>();
  scaler.tavolinAreaTransform = &rackArea.transform();
  scaler.matchZoneGround = &ground.transform();
  // As built above, this box reaches from z = -2 to -0.5 and stands from the ground up to y = 3,
  // the height of the drag plane.
  scaler.backMiddleCollider = &back.transform();
  scaler.dragLayer = area.dragLayer;
  scaler.toyScaleData = Asset<Toys::ToyScaleData>("ToyScaleData");
  scaler.userData = Asset<Core::UserData>("UserData");
  scaler.tavolinAreaPadding = 100;

  auto* settings = Asset<Core::Settings>("Settings");
  auto& rackObject = scene.CreateObject("Rack");
  rackObject.SetTag("Matcher");
  auto& rack = rackObject.Add<Tavolin::MatchObjects>();
  rack.slots = slots;
  rack.settings = settings;
  rack.failStatusHolder = Asset<Levels::FailStatusHolder>("FailStatusHolder");
  rack.stars = Asset<Economy::Resource>("LevelStars");
  rack.failedPopup = Asset<UI::Popup>("FailedPopup");
  rack.outOfBoxPopup = Asset<UI::Popup>("OutOfBoxPopup");
  rack.starSound = Asset<Engine::Audio::AudioClip>("MergeStarSound");
  rack.moveToySoundClip = Asset<Engine::Audio::AudioClip>("ToySendSound");
  rack.putSoundClip = Asset<Engine::Audio::AudioClip>("ToyPutSound");
  auto& toySounds = scene.CreateObject("ToySounds", &rackObject.transform()).Add<Engine::Audio::AudioSource>();
  auto& starSounds = scene.CreateObject("StarSounds", &rackObject.transform()).Add<Engine::Audio::AudioSource>();
  // Neither source starts by itself when the scene wakes; the rack holds pointers to both.
  toySounds.playWhenEnabled = starSounds.playWhenEnabled = false;
  rack.toyAudioSource = &toySounds;
  rack.starAudioSource = &starSounds;
  rack.pairHint = Asset<Economy::PowerUp>("HintPowerUp");
  rack.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  // The hint component gets the rack's own pointer, so both refer to the same power-up.
  rackObject.Add<Tavolin::MatchHint>().pairHint = rack.pairHint;

  // Added before the holder, which is given a pointer to it.
  auto& hint = rackObject.Add<Tavolin::OutlineHint>();
  auto& holder = rackObject.Add<Tavolin::ToyHolder>();
  holder.userData = Asset<Core::UserData>("UserData");
  holder.outlineHint = &hint;
  rackObject.Add<Tavolin::TavolinZoneClear>().gameZone = Asset<Toys::GameZone>("GameZone");

  // The merge burst: gold sparks and a few confetti.
  auto& effect = scene.CreateTemplate("MatchEffect");
  // Sparks and confetti are created as children of the template, so that a copy of the effect
  // carries both.
  auto& sparks = Engine::SceneObject::Create("Sparks", &effect.transform()).Add<Engine::Widgets::ParticleEffect>();
  sparks.duration = 0.6f;
  sparks.count = 16;
  sparks.startColor = {1, 0.85f, 0.2f, 1};
  auto& confetti = Engine::SceneObject::Create("Confetti", &effect.transform()).Add<Engine::Widgets::ParticleEffect>();
  confetti.duration = 0.8f;
  confetti.count = 10;
  confetti.startSize = 0.2f;
  confetti.randomHues = true;
  scene.CreateObject("TavolinEffectCotroller").Add<Tavolin::TavolinEffectCotroller>().matchEffectPrefab = &effect;

  auto& sounds = scene.CreateObject("ToyAudio");
  // The source sits on the controller's own object; the controller is given settings and clips but
  // no pointer to a source.
  sounds.Add<Engine::Audio::AudioSource>().playWhenEnabled = false;
  auto& player = sounds.Add<Audio::ToyAudioController>();
  player.settings = settings;
  player.pickSound = Asset<Engine::Audio::AudioClip>("ToyPickSound");
  player.toySpawnerSound = Asset<Engine::Audio::AudioClip>("ToySpawnerSound");
  player.wellSound = Asset<Engine::Audio::AudioClip>("WellDoneSound");
  player.handSound = Asset<Engine::Audio::AudioClip>("HandSound");
}

// The pair board's match zone before the play area: a trigger volume with two
// slots and a merge point, on a low tray the player sees.
void MakeMatchZone(Engine::Scene& scene) {
  constexpr glm::vec3 ZoneSize{7, 3, 3};
  constexpr float SlotX = 1.3f;
  auto& zone = scene.CreateObject("Matcher");
  zone.SetTag("Matcher");
  zone.transform().SetPosition({0, 0, MatchZoneZ});
  auto& volume = zone.Add<BoxCollider>();
  volume.isTrigger = true;
  volume.size = ZoneSize;
  volume.center = {0, ZoneSize.y / 2, 0};
  auto slot = [&](const char* name, glm::vec3 at) {
    auto& object = scene.CreateObject(name, &zone.transform());
    object.transform().SetLocalPosition(at);
    return &object.transform();
  };
  Toys::ToyModel trayModel;
  trayModel.shape = Toys::ToyShape::RoundedBox;
  trayModel.size = {ZoneSize.x, 0.2f, ZoneSize.z};
  trayModel.color = {0.55f, 0.36f, 0.22f, 1};
  trayModel.accent = {0.86f, 0.66f, 0.43f, 1};
  auto& tray = scene.CreateObject("MatcherTray", &zone.transform());
  auto& look = tray.Add<Engine::Render::MeshRenderer>();
  look.mesh = std::make_shared<const Engine::Render::Mesh>(Toys::BuildToySurface(trayModel, 2));
  look.groundShadow = false;

  auto& matcher = zone.Add<Toys::Matcher>();
  matcher.firstSlot = slot("FirstSlot", {-SlotX, 0.2f, 0});
  matcher.secondSlot = slot("SecondSlot", {SlotX, 0.2f, 0});
  matcher.mergePoint = slot("MergePoint", {0, 0.6f, 0});
  matcher.correctMatchAudioClip = Asset<Engine::Audio::AudioClip>("CorrectMatchSound");
  matcher.settings = Asset<Core::Settings>("Settings");
  matcher.userData = Asset<Core::UserData>("UserData");
  matcher.levelProgress = Asset<Levels::LevelProgress>("LevelProgress");
  matcher.starResource = Asset<Economy::Resource>("LevelStars");
  zone.Add<Engine::Audio::AudioSource>().playWhenEnabled = false;
  zone.Add<Tavolin::MatchHint>().pairHint = Asset<Economy::PowerUp>("HintPowerUp");

  // Under the zone, the shredder: where the other editions' merged toys break apart.
  Toys::ToyShredZone& shredder = MakeShredder(scene, {0, 0, MatchZoneZ});
  MakeMatchZoneShredderParts(scene, zone, *matcher.mergePoint, shredder);
}

void BuildRackBoard(Engine::Scene& scene) {
  MakeCamera(scene);
  MakeBackdrop(scene);
  MakeCameraFit(scene);
  PlayArea area = MakePlayArea(scene);
  MakeRack(scene, area);
  MakeSpawner(scene);
}

}  // namespace

void BuildGameTavolin(Engine::Scene& scene) { BuildRackBoard(scene); }

void BuildGamePalomir(Engine::Scene& scene) { BuildRackBoard(scene); }

void BuildGameHatch(Engine::Scene& scene) {
  // A toy resting in the match zone lies on "Grabbed", and may be picked up again.
  MakeCamera(scene, Engine::Physics::LayerMask::Of({"Toys", "Grabbed"}));
  MakeBackdrop(scene);
  MakeCameraFit(scene);
  // The drag plane reaches over the match zone, so a toy can be carried onto it.
  MakePlayArea(scene, MatchZoneZ - 3);
  MakeMatchZone(scene);
  MakeSpawner(scene);
}

}  // namespace Vessik::Scenes
