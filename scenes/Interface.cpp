/*
 * Creates user interface objects in the scene, from bare rectangles up to whole popups, with
 * shared sizes and colours. The methods build on each other: Rect makes the object, Image and
 * Label add a component to it, Button and IconButton combine those, and Popup assembles canvas,
 * panel, title and close button. Each returns a reference to the component or rectangle just made,
 * so that callers can adjust it or hang children on it. Sprites come by name through Draw, which
 * depends on the current SpriteDrawings.
 */
#include "scenes/Interface.h"

#include "foundation/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Game.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/PopupTitleAutoResizer.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// Sizes and positions throughout are in units of this resolution, which the canvas scaler fits to
// the real screen. A panel 900 wide thus leaves 90 on either side of 1080.
constexpr glm::vec2 ReferenceResolution{1080, 1920};  // a phone held upright
constexpr float MatchHeightBlend = 0.5f;
constexpr glm::vec2 PanelSize{900, 1100};
constexpr glm::vec2 CloseSize{110, 110};
constexpr Engine::Color Backdrop{0, 0, 0, 0.6f};
constexpr Engine::Color PanelColor{0.98f, 0.94f, 0.86f, 1};
constexpr Engine::Color ButtonColor{0.27f, 0.62f, 0.31f, 1};
constexpr Engine::Color TitlePlateColor{1, 0.8f, 0.4f, 1};
constexpr float TitleMinimumWidth = 240;
constexpr int GoldSprite = 1;  // the coin among the drawing table's inline sprites
constexpr int LifeSprite = 2;  // the heart
}  // namespace

// A canvas is a root object with no parent. The object is created with a RectTransform as its
// transform, which is what makes the cast at the end valid.
RectTransform& Interface::Canvas(const std::string& name, int sortingOrder) {
  auto& object = scene.CreateObject(name, std::make_unique<RectTransform>());
  auto& canvas = object.Add<Engine::Widgets::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  auto& scaler = object.Add<Engine::Widgets::CanvasScaler>();
  scaler.referenceResolution = ReferenceResolution;
  scaler.widthHeightBlend = MatchHeightBlend;
  return static_cast<RectTransform&>(object.transform());
}

RectTransform& Interface::Rect(const std::string& name, RectTransform& parent, glm::vec2 size, glm::vec2 position) {
  auto& rect = static_cast<RectTransform&>(scene.CreateObject(name, std::make_unique<RectTransform>(), &parent).transform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// With the anchors at opposite corners of the parent and a size delta of zero, the rectangle
// always matches its parent's size.
RectTransform& Interface::Fill(const std::string& name, RectTransform& parent) {
  auto& rect = Rect(name, parent, {0, 0});
  rect.SetAnchors({0, 0}, {1, 1});
  return rect;
}

Engine::Widgets::Image& Interface::Image(const std::string& name, RectTransform& parent, glm::vec2 size,
                                         glm::vec2 position, Engine::Color color) {
  auto& image = Rect(name, parent, size, position).Owner().Add<Engine::Widgets::Image>();
  image.color = color;
  return image;
}

Engine::Widgets::Text& Interface::Label(const std::string& name, RectTransform& parent, glm::vec2 size, glm::vec2 position,
                                        std::string text, float fontSize) {
  auto& label = Rect(name, parent, size, position).Owner().Add<Engine::Widgets::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = Engine::Color::Black();
  // Text lets the pointer through, so a label lying on a button does not swallow its clicks.
  label.takesPointer = false;
  return label;
}

// The background image is both the look and the touch area. The image and the label are also
// handed to the button for its non-interactable state, so both must live as long as it does.
UI::ButtonWithJumpAnimation& Interface::Button(const std::string& name, RectTransform& parent, glm::vec2 size,
                                               glm::vec2 position, std::string text) {
  auto& background = Image(name, parent, size, position, ButtonColor);
  Draw(background, "button");
  auto& rect = *background.Rectangle();
  auto& label = Label(name + "Label", rect, size, {0, 4}, std::move(text));
  label.color = Engine::Color::White();
  auto& button = rect.Owner().Add<UI::ButtonWithJumpAnimation>();
  button.notInteractableImage = &background;
  button.notInteractableText = &label;
  return button;
}

UI::ButtonWithJumpAnimation& Interface::IconButton(const std::string& name, RectTransform& parent, glm::vec2 size,
                                                   glm::vec2 position, const std::string& icon) {
  auto& background = Image(name, parent, size, position, ButtonColor);
  Draw(background, "button");
  // The icon takes 70 percent of the button: on the 140 unit pause button that is 98.
  auto& picture = Image(name + "Icon", *background.Rectangle(), size * 0.7f, {0, 4}, Engine::Color::White());
  Draw(picture, icon);
  picture.takesPointer = false;
  auto& button = background.Rectangle()->Owner().Add<UI::ButtonWithJumpAnimation>();
  button.notInteractableImage = &background;
  return button;
}

// Sets the sprite and decides whether it is stretched in nine slices, which is the case as soon as
// any side of its border is not zero. Without current drawings the image keeps what it had, for a
// new one just its plain colour.
void Interface::Draw(Engine::Widgets::Image& image, const std::string& sprite) {
  auto* drawings = Engine::Render::SpriteDrawings::Current();
  if (!drawings) return;
  image.sprite = drawings->SpriteNamed(sprite);
  image.nineSlice = image.sprite->border != glm::vec4(0.0f);
}

// Both anchors fall on one point of the parent, so the offset is measured from there and the size
// stays fixed. Anchor {0.5, 1} with offset {0, -100} means 100 below the middle of the top edge.
void Interface::Pin(RectTransform& rect, glm::vec2 anchor, glm::vec2 offset) {
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(offset);
}

// The tag is replaced by the inline sprite of that index when the text is drawn: 250 gives "250
// <sprite=1>".
std::string Interface::Gold(std::int32_t amount) {
  return std::to_string(amount) + " <sprite=" + std::to_string(GoldSprite) + ">";
}

std::string Interface::Lives(std::int32_t amount) {
  return std::to_string(amount) + " <sprite=" + std::to_string(LifeSprite) + ">";
}

void Interface::TitlePlate(const std::string& name, RectTransform& panel, std::string title) {
  constexpr float Padding = 80;
  // 900 less twice 110 is 680. The button sits on one side only, but the plate is centred, so the
  // room is taken off both sides.
  const float widest = PanelSize.x - 2 * CloseSize.x;  // clear of the close button
  auto& plate = Image(name + "TitlePlate", panel, {widest, 120}, {0, PanelSize.y / 2 - 90}, TitlePlateColor);
  Draw(plate, "panel_header");
  plate.takesPointer = false;
  auto& label = Label(name + "Title", *plate.Rectangle(), {widest, 120}, {}, std::move(title), 64);
  auto& resizer = plate.Owner().Add<UI::PopupTitleAutoResizer>();
  resizer.text = &label;
  resizer.controlAxes = UI::PopupTitleAutoResizer::Mode::Horizontal;
  resizer.padding = {Padding, 0};
  resizer.minSize = {TitleMinimumWidth, 0};
  // 680 less the padding of 80 leaves 600, so that width and padding together do not exceed the
  // widest plate.
  resizer.maxSize.x = widest - Padding;
}

// Builds the popup's frame and leaves its content to the caller. The key is the asset that
// identifies the popup; its address is stored, so it must outlive the controller.
UI::PopupController& Interface::Popup(const std::string& name, UI::Popup& key, std::string title,
                                      UI::PopupManager& manager) {
  RectTransform& root = Canvas(name);
  root.Owner().Add<Engine::Audio::AudioSource>();
  Fill(name + "Backdrop", root).Owner().Add<Engine::Widgets::Image>().color = Backdrop;
  auto& panelImage = Image(name + "Panel", root, PanelSize, {}, PanelColor);
  Draw(panelImage, "panel");
  RectTransform& panel = *panelImage.Rectangle();
  TitlePlate(name, panel, std::move(title));

  auto& controller = root.Owner().Add<UI::PopupController>();
  controller.popup = &key;
  controller.panel = &panel;
  controller.settings = Engine::Game::Current().Assets().Find<Core::Settings>("Settings");
  // Puts the button's centre at {375, 475} from the panel's centre. With half its size, 55, added,
  // it ends 20 short of the panel's edges at 450 and 550.
  controller.negativeButton = &IconButton(name + "Close", panel, CloseSize,
                                          {PanelSize.x / 2 - CloseSize.x / 2 - 20, PanelSize.y / 2 - CloseSize.y / 2 - 20},
                                          "icon_close");
  // The manager only learns of the popup through this list.
  manager.popupControllers.emplace_back(controller);
  return controller;
}

// Makes a sprite straight from a name, bypassing the drawings. Assigning it to an image does not
// set nineSlice, as Draw would.
std::shared_ptr<const Engine::Widgets::Sprite> Interface::MakeSprite(std::string name, glm::vec2 size, glm::vec4 border) {
  return std::make_shared<const Engine::Widgets::Sprite>(Engine::Widgets::Sprite{std::move(name), size, border});
}

}  // namespace Vessik::Scenes
