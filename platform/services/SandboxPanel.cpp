/*
 * Builds a modal panel out of ordinary scene objects: a canvas with a backdrop, and on it a box
 * with title, text and buttons. Show tears down the previous panel, stores the choices and creates
 * the objects; the buttons look their action up in the stored choices by index when clicked.
 * SetLines changes the text of the standing panel, and Hide destroys the objects and forgets the
 * choices. The references to root and text are tested before use, so both calls are harmless when
 * nothing is shown.
 */
#include "platform/services/SandboxPanel.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Services {

using Widgets::RectTransform;

namespace {
constexpr glm::vec2 ReferenceResolution{1080, 1920};
constexpr Color Backdrop{0.05f, 0.05f, 0.1f, 0.9f};
constexpr Color PanelColor{0.98f, 0.94f, 0.86f, 1};
constexpr Color ButtonColor{0.27f, 0.62f, 0.31f, 1};
constexpr Color Ink{0.15f, 0.12f, 0.1f, 1};

// Anchors are fractions of the parent, measured from its low corner. With a zero size delta and
// position the area fills exactly that span, whatever size the parent has.
RectTransform& Area(Scene& scene, const std::string& name, Transform* parent, glm::vec2 low, glm::vec2 high) {
  auto& rect = static_cast<RectTransform&>(scene.CreateObject(name, std::make_unique<RectTransform>(), parent).transform());
  rect.SetAnchors(low, high);
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

// The drawing `sprite` when the game has one, else a plain rectangle.
Widgets::Image& Picture(RectTransform& rect, const std::string& sprite, Color color) {
  auto& image = rect.Owner().Add<Widgets::Image>();
  image.color = color;
  if (auto* drawings = Render::SpriteDrawings::Current(); drawings && drawings->Find(sprite)) {
    image.sprite = drawings->SpriteNamed(sprite);
    // A sprite with any non-zero border is drawn in nine slices, so its edges keep their shape
    // when the area stretches it.
    image.nineSlice = image.sprite->border != glm::vec4(0.0f);
  }
  return image;
}

Widgets::Text& Words(RectTransform& rect, std::string text, float size, Color color) {
  auto& label = rect.Owner().Add<Widgets::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  // A label lies over its button; taking the pointer would keep clicks from reaching the button.
  label.takesPointer = false;
  return label;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // The break goes before a line, and only once there is text: "a", "", "b" gives "a\n\nb", while
  // an empty first line adds nothing.
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}
}  // namespace

SandboxPanel::~SandboxPanel() = default;

void SandboxPanel::Show(const std::string& title, const std::vector<std::string>& lines, std::vector<Choice> choices) {
  // Must come before the choices are stored, because Hide clears shownChoices.
  Hide();
  shownChoices = std::move(choices);
  Scene& scene = game.Scenes().KeptScene();
  auto& canvasObject = scene.CreateObject(RootName, std::make_unique<RectTransform>());
  auto& canvas = canvasObject.Add<Widgets::Canvas>();
  canvas.SetSortingOrder(SortingOrder);
  auto& scaler = canvasObject.Add<Widgets::CanvasScaler>();
  scaler.referenceResolution = ReferenceResolution;
  scaler.widthHeightBlend = 0.5f;
  root = &canvasObject;
  Transform* top = &canvasObject.transform();

  // The backdrop takes every touch, wherever the panel's own parts are not.
  canvasObject.Add<Widgets::Image>().color = Backdrop;
  auto& panel = Area(scene, "SandboxPanelBox", top, {0.06f, 0.3f}, {0.94f, 0.7f});
  Picture(panel, "panel", PanelColor);
  Words(Area(scene, "SandboxPanelTitle", &panel, {0.05f, 0.78f}, {0.95f, 0.95f}), title, 64, Ink);
  body = &Words(Area(scene, "SandboxPanelLines", &panel, {0.05f, 0.3f}, {0.95f, 0.76f}), Joined(lines), 44, Ink);

  const float count = static_cast<float>(std::max<std::size_t>(shownChoices.size(), 1));
  for (std::size_t i = 0; i < shownChoices.size(); ++i) {
    // Splits the width from 0.05 to 0.95 evenly, and the areas are then inset by 0.02 on both
    // sides. Two choices get 0.07 to 0.48 and 0.52 to 0.93.
    float left = 0.05f + 0.9f * static_cast<float>(i) / count, right = 0.05f + 0.9f * static_cast<float>(i + 1) / count;
    auto& rect = Area(scene, RootName + WithoutSpaces(shownChoices[i].label), &panel, {left + 0.02f, 0.06f},
                      {right - 0.02f, 0.24f});
    Picture(rect, "button", ButtonColor);
    Words(Area(scene, rect.Owner().Name() + "Label", &rect, {0, 0}, {1, 1}), shownChoices[i].label, 44, Color::White());
    auto& button = rect.Owner().Add<Widgets::Button>();
    button.onClick.AddListener(*this, [this, i] {
      // The bounds check covers a click that arrives after Hide has emptied the list. A choice
      // with an empty action does nothing.
      auto action = i < shownChoices.size() ? shownChoices[i].action : nullptr;
      if (action) action();  // a copy: the action may show the panel afresh
    });
  }
}

void SandboxPanel::SetLines(const std::vector<std::string>& lines) {
  if (auto* text = body.Get()) text->text = Joined(lines);
}

void SandboxPanel::Hide() {
  if (auto* shown = root.Get()) Destroy(*shown);
  // The objects may last until the end of the frame, so the references are dropped here to make
  // IsShown false at once.
  root = nullptr;
  body = nullptr;
  shownChoices.clear();
}

}  // namespace Vessik::Engine::Services
