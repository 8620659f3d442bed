#include <string>

#include "board/ShowcaseRotator.h"
#include "level/ShowcaseController.h"
#include "platform/engine/Camera.h"
#include "platform/physics/LayerMask.h"
#include "scenes/SceneBuilders.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::Scenes {

namespace {
// The showcase stands far from the board, seen only by its own camera,
// which draws the "ShowcaseToy" layer over the canvases up to the popups'
// (so inside the unlocked-toys popup), under the touch blocker above them.
constexpr glm::vec3 StageCentre{0, 0, 500};
constexpr int Columns = 2;  // two toys a row, as the unlocked-toys popup lays them out
constexpr int Rows = 3;
constexpr float ColumnSpacing = 3.2f;  // world units
// The popup grows 300 canvas units a row; the camera shows 160 a world unit on a 9:16 screen.
constexpr float RowSpacing = 1.875f;
constexpr float TopRowHeight = 1.6f;  // above the screen's centre: under the popup's title
constexpr float CameraDistance = 12;

void MakeShowcaseCamera(Engine::Scene& scene) {
  auto& object = scene.CreateObject("ShowcaseCamera");
  object.transform().SetPosition(StageCentre - glm::vec3(0, 0, CameraDistance));
  auto& camera = object.Add<Engine::Camera>();
  camera.orthographic = true;
  camera.halfHeight = 6;
  camera.drawOrder = 10;
  camera.layerMask = Engine::Physics::LayerMask::Of({"ShowcaseToy"});
  camera.clearColor = Engine::Color::Clear();  // over the picture so far, not instead of it
  camera.overCanvasesUpTo = UI::PopupSortingOrder::Default;
}

// Slots in reading order, each turning whatever stands in it.
void BuildToyShowcase(Engine::Scene& scene) {
  MakeShowcaseCamera(scene);
  auto& showcase = scene.CreateObject("ShowcaseController").Add<Levels::ShowcaseController>();
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      auto& slot = scene.CreateObject("ShowcaseSlot" + std::to_string(row * Columns + column));
      float x = (static_cast<float>(column) - (Columns - 1) / 2.0f) * ColumnSpacing;
      float y = TopRowHeight - static_cast<float>(row) * RowSpacing;
      slot.transform().SetPosition(StageCentre + glm::vec3(x, y, 0));
      slot.Add<Toys::ShowcaseRotator>();
      showcase.slots.emplace_back(slot.transform());
    }
  }
}
}  // namespace

void BuildToyShowcaseTavolin(Engine::Scene& scene) { BuildToyShowcase(scene); }

void BuildToyShowcasePalomir(Engine::Scene& scene) { BuildToyShowcase(scene); }

}  // namespace Vessik::Scenes
