/*
 * Builds the first loading screen: a background, a loading label and a hidden policy panel whose
 * button reports the player's agreement. The Loader component is created before the panel, because
 * it is given pointers to the label, the policy text and the panel, and the button's listener
 * calls back into it.
 */
#include "level/Loader.h"
#include "level/PolicyText.h"
#include "platform/engine/Game.h"
#include "scenes/Interface.h"
#include "scenes/SceneBuilders.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr Engine::Color Background{0.36f, 0.72f, 0.93f, 1};
constexpr Engine::Color PanelColor{0.98f, 0.94f, 0.86f, 1};
constexpr int Agreed = 1;  // the policy_agree value of the agree button
}  // namespace

void BuildLoaderScene(Engine::Scene& scene) {
  Interface ui(scene);
  RectTransform& canvas = ui.Canvas("LoaderCanvas");
  ui.Fill("LoaderBackground", canvas).Owner().Add<Engine::Widgets::Image>().color = Background;
  auto& loader = scene.CreateObject("Loader").Add<Levels::Loader>();
  loader.loadingText = &ui.Label("LoadingText", canvas, {600, 90}, {0, -500}, "Loading", 64);

  auto& policyPanel = ui.Image("PolicyArea", canvas, {940, 1200}, {}, PanelColor);
  Interface::Draw(policyPanel, "panel");
  RectTransform& policy = *policyPanel.Rectangle();
  const auto& text = Engine::Game::Current().Assets().Get<Levels::PolicyText>(Levels::PolicyText::AssetName);
  // The text ends at -350 and the button begins at -395, which leaves 45 units between them inside
  // the panel.
  loader.policyText = &ui.Label("PolicyText", policy, {860, 900}, {0, 100}, text.text, 40);
  auto& agree = ui.Button("PolicyAgreeButton", policy, {420, 150}, {0, -470}, "Agree");
  agree.OnClick().AddSceneListener(loader, [](auto& on) { on.SetPolicy(Agreed); });
  loader.policyArea = &policy.Owner();
  policy.Owner().SetActive(false);  // shown by the loader while no answer is stored
}

}  // namespace Vessik::Scenes
