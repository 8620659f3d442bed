/*
 * Extends the scene table with debug tooling: a panel scene of test tools, and extra steps wrapped
 * round the builders of the master and board scenes. AddDebugTools only edits the table; the work
 * happens when a definition's build function runs. In a wrapped definition the earlier builder
 * goes first, because the added step searches the root objects that it has made. The panel's
 * buttons call managers that live on the panel's own object.
 */
#include <glm/gtc/quaternion.hpp>

#include "board/ControlToysComponent.h"
#include "board/GameZoneMinimizer.h"
#include "board/RandomObjectCreator.h"
#include "board/RandomObjectCreatorSettings.h"
#include "board/ToyCatalogue.h"
#include "board/ToyMeshBuilder.h"
#include "board/ToyModel.h"
#include "board/ToySpawner.h"
#include "board/ToySpawnerTest.h"
#include "foundation/analytics/ManualCrashReporter.h"
#include "level/SceneLoader.h"
#include "level/SkillRank.h"
#include "level/TestCustomGameVariableManager.h"
#include "level/TestCustomGameVariables.h"
#include "level/TestRotationResetManager.h"
#include "level/TestSkillRank.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Interface.h"
#include "scenes/SceneAssets.h"
#include "scenes/SceneBuilders.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// Two buttons side by side at x -170 and 170 cover -320 to -20 and 20 to 320, which fits the 760
// wide panel with a gap of 40.
constexpr glm::vec2 ButtonSize{300, 90};
constexpr glm::vec2 FieldSize{200, 90};
constexpr float ToolFont = 36;

// The board checks go on the object that holds the board's spawner.
void AddBoardChecks(Engine::Scene& scene) {
  // Looks at root objects only, so a spawner further down the tree is passed over. Without a
  // spawner on a root nothing is added.
  for (auto* root : scene.Roots()) {
    if (!root->Get<Toys::ToySpawner>()) continue;
    root->Add<Toys::ControlToysComponent>();
    root->Add<Toys::GameZoneMinimizer>();
  }
}

// The name has to match the entry that AddDebugTools appends to the table. Roots without a loader
// are skipped.
void PointLoaderAtLevelDebug(Engine::Scene& scene) {
  for (auto* root : scene.Roots()) {
    if (auto* loader = root->Get<Levels::SceneLoader>()) loader->levelDebug = Reference("levelDebug");
  }
}

// Puts the input field on its white background image and the empty label beneath it as a child, so
// that the three move together and the text lies over the background.
Engine::Widgets::InputField& Field(Interface& ui, const std::string& name, RectTransform& parent, glm::vec2 at) {
  auto& back = ui.Image(name, parent, FieldSize, at, Engine::Color::White());
  auto& field = back.Owner().Add<Engine::Widgets::InputField>();
  field.label = &ui.Label(name + "Text", *RectTransform::Of(back), FieldSize, {}, "", ToolFont);
  return field;
}

// Each field shares its row with its button: the field covers x -300 to -100 and the button 0 to
// 300.
void AddVariableTools(Interface& ui, RectTransform& panel) {
  auto& manager = panel.Owner().Add<Levels::TestCustomGameVariableManager>();
  manager.gameVariables = &Asset<Levels::TestCustomGameVariables>("TestCustomGameVariables");
  manager.timeText = &Field(ui, "TimeField", panel, {-200, 300});
  manager.toyCountText = &Field(ui, "ToyCountField", panel, {-200, 180});
  ui.Button("SetTimeButton", panel, ButtonSize, {150, 300}, "Set time")
      .OnClick().AddSceneListener(manager, [](auto& on) { on.SetTime(); });
  ui.Button("SetToyCountButton", panel, ButtonSize, {150, 180}, "Set toys")
      .OnClick().AddSceneListener(manager, [](auto& on) { on.SetToyCount(); });
  auto& rank = panel.Owner().Add<Levels::TestSkillRank>();
  rank.skillRank = &Asset<Levels::SkillRank>("SkillRank");
  rank.info = &ui.Label("RankLabel", panel, {700, 70}, {0, 70}, "", ToolFont);
}

// Three tilted cubes for the rotation reset to turn back.
void AddRotationTools(Interface& ui, Engine::Scene& scene, RectTransform& panel) {
  auto& manager = panel.Owner().Add<Levels::TestRotationResetManager>();
  Toys::ToyModel model;
  model.shape = Toys::ToyShape::RoundedBox;
  model.size = glm::vec3(0.4f);
  model.color = {0.9f, 0.5f, 0.2f, 1};
  model.accent = {0.3f, 0.6f, 0.9f, 1};
  // One mesh serves all three cubes. The renderers share its ownership, so it outlives this
  // function, and being const it can't be changed for one cube through another.
  auto cube = std::make_shared<const Engine::Render::Mesh>(Toys::BuildToySurface(model, 2));
  for (int i = 0; i < 3; ++i) {
    auto& sample = scene.CreateObject("RotationSample" + std::to_string(i));
    // The cubes stand in a row at x -1, 0 and 1. Their first angle grows with the index, 30, 60
    // and 90, while the second stays at 45, so each starts from a different turn.
    sample.transform().SetPosition({-1.0f + i, 4, 2});
    sample.transform().SetAngles({30.0f * (i + 1), 45, 0});
    sample.Add<Engine::Render::MeshRenderer>().mesh = cube;
    manager.objs.push_back(&sample);
  }
  ui.Button("ResetRotationButton", panel, ButtonSize, {-170, -60}, "Reset turn")
      .OnClick().AddSceneListener(manager, [](auto& on) { on.RotateObject(); });
}

void AddAuthoringTools(Interface& ui, Engine::Scene& scene, RectTransform& panel) {
  scene.CreateObject("ToySpawnerTest").Add<Toys::ToySpawnerTest>();
  auto& creator = panel.Owner().Add<Toys::RandomObjectCreator>();
  auto& catalogue = Asset<Toys::ToyCatalogue>("ToyCatalogue");
  // The second list is a fallback for an empty first one; the two are never merged. With both
  // empty the creator gets an empty list.
  creator.fastFood = catalogue.fastFoodObjects.empty() ? catalogue.vessikFastFoodObjects : catalogue.fastFoodObjects;
  auto& settings = Asset<Toys::RandomObjectCreatorSettings>(Toys::RandomObjectCreatorSettings::AssetName);
  creator.toysCount = settings.toysCount;
  creator.levelStart = settings.levelStart;
  ui.Button("LevelListButton", panel, ButtonSize, {170, -60}, "Level list")
      .OnClick().AddSceneListener(creator, [](auto& on) { on.Init(); });
}

void AddCrashButtons(Interface& ui, RectTransform& panel) {
  auto& reporter = panel.Owner().Add<Analytics::ManualCrashReporter>();
  ui.Button("ForceCrashButton", panel, ButtonSize, {-170, -180}, "Crash")
      .OnClick().AddSceneListener(reporter, [](auto& on) { on.ForceCrash(); });
  ui.Button("ExceptionButton", panel, ButtonSize, {170, -180}, "Exception")
      .OnClick().AddSceneListener(reporter, [](auto& on) { on.Exception(); });
}
}  // namespace

// The tool groups share one panel and set their rows by hand, from y 300 down to -180, so a new
// group must choose a free row.
void BuildLevelDebug(Engine::Scene& scene) {
  Interface ui(scene);
  RectTransform& canvas = ui.Canvas("LevelDebugCanvas", 50);
  // Along the top edge, out of the board's way.
  RectTransform& panel = ui.Rect("LevelDebugPanel", canvas, {760, 700});
  Interface::Pin(panel, {0.5f, 1}, {0, -420});
  AddVariableTools(ui, panel);
  AddRotationTools(ui, scene, panel);
  AddAuthoringTools(ui, scene, panel);
  AddCrashButtons(ui, panel);
}

// Meant to run once, on a table that already holds the master and board scenes. Names that aren't
// there are passed over silently, and a second call would wrap the builders again, adding the
// board checks twice, and append a second levelDebug entry.
void AddDebugTools(std::vector<Engine::SceneDefinition>& table) {
  for (auto& definition : table) {
    // The lambdas need their own copy of the earlier builder. Reading it through the definition
    // would make the new builder call itself, and the reference would dangle once the table
    // reallocates.
    auto build = definition.build;
    if (definition.name == "master") {
      definition.build = [build](Engine::Scene& scene) {
        build(scene);
        PointLoaderAtLevelDebug(scene);
      };
    } else if (definition.name == "gameTavolin" || definition.name == "gamePalomir" || definition.name == "gameHatch") {
      definition.build = [build](Engine::Scene& scene) {
        build(scene);
        AddBoardChecks(scene);
      };
    }
  }
  // Appended after the loop because push_back may reallocate the vector and invalidate the
  // iterators the loop runs on.
  table.push_back({"levelDebug", ScenePath("levelDebug"), BuildLevelDebug});
}

}  // namespace Vessik::Scenes
