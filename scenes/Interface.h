#pragma once
// The pieces scene builders make interfaces of, each made in the builder's
// scene: a root canvas scaled from the phone reference, rectangles, images,
// labels, jump buttons and plain popups. Sizes and positions are canvas
// units; a position is the anchored position from the parent's centre.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

class Interface {
 public:
  using RectTransform = Engine::Widgets::RectTransform;

  explicit Interface(Engine::Scene& scene) : scene(scene) {}

  // A root canvas over the whole screen.
  RectTransform& Canvas(const std::string& name, int sortingOrder = 0);
  RectTransform& Rect(const std::string& name, RectTransform& parent, glm::vec2 size, glm::vec2 position = {});
  // A rectangle that fills its parent.
  RectTransform& Fill(const std::string& name, RectTransform& parent);
  Engine::Widgets::Image& Image(const std::string& name, RectTransform& parent, glm::vec2 size, glm::vec2 position,
                                Engine::Color color);
  Engine::Widgets::Text& Label(const std::string& name, RectTransform& parent, glm::vec2 size, glm::vec2 position,
                               std::string text, float fontSize = 48);
  // A jump button with a rounded background image and a label "<name>Label".
  UI::ButtonWithJumpAnimation& Button(const std::string& name, RectTransform& parent, glm::vec2 size, glm::vec2 position,
                                      std::string text);
  // A jump button showing the sprite `icon` over its background.
  UI::ButtonWithJumpAnimation& IconButton(const std::string& name, RectTransform& parent, glm::vec2 size,
                                          glm::vec2 position, const std::string& icon);
  // Shows the drawing named `sprite` (see SpriteDrawings), nine-sliced when it has borders.
  static void Draw(Engine::Widgets::Image& image, const std::string& sprite);
  // Holds `rect` at a point of its parent (0 to 1 each way: {0, 1} is the
  // top-left corner), its centre `offset` canvas units from there, so it
  // keeps its place from that edge at every screen shape.
  static void Pin(RectTransform& rect, glm::vec2 anchor, glm::vec2 offset);
  // An amount of gold (or of lives) as a label says it: the number and a
  // coin (a heart) drawn inline.
  static std::string Gold(std::int32_t amount);
  static std::string Lives(std::int32_t amount);
  // A popup under `key` registered with `manager`: its own canvas, a dimmed
  // backdrop that takes the pointer, a panel with a title on a plate that
  // fits it, and a close button "<name>Close" that is its negative button.
  UI::PopupController& Popup(const std::string& name, UI::Popup& key, std::string title, UI::PopupManager& manager);
  static std::shared_ptr<const Engine::Widgets::Sprite> MakeSprite(std::string name, glm::vec2 size,
                                                                   glm::vec4 border = glm::vec4(0.0f));

 private:
  // The popup's title "<name>Title" on a plate "<name>TitlePlate" that fits its text.
  void TitlePlate(const std::string& name, RectTransform& panel, std::string title);

  Engine::Scene& scene;
};

}  // namespace Vessik::Scenes
