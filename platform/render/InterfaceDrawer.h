#pragma once
// The interface pass, over every camera's picture: the enabled root
// canvases bottom first, and in each the elements in hierarchy order, as
// the toolkit lays them out. Images show their sprite's drawing tinted by
// their colour (nine-sliced and filled as they say); an image without a
// sprite is a plain rectangle of its colour, and so is one whose sprite
// name has no drawing (logged once per name as a warning). Texts are drawn
// line by line from the glyph atlas; canvas groups multiply their alpha
// into everything below them; rectangle masks clip; particle effects
// inside a canvas are drawn there as round dots.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/engine/Geometry.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/SpriteTextures.h"

namespace Vessik::Engine {
class SceneObject;
}

namespace Vessik::Engine::Widgets {
class Canvas;
class Image;
class ParticleEffect;
class RectTransform;
class Text;
}  // namespace Vessik::Engine::Widgets

namespace Vessik::Engine::Render {

class SpriteDrawings;

class InterfaceDrawer {
 public:
  void Draw(glm::ivec2 screenPixels, const std::vector<Widgets::Canvas*>& roots);

 private:
  // A cell of an image: a part of its rectangle and of its texture.
  struct Cell {
    float u0, u1, v0, v1;  // fractions of the rectangle, from the lower-left
    float s0, s1, t0, t1;  // texture coordinates, t from the top (t0 at v0)
  };

  void Visit(SceneObject& object, const Widgets::Canvas& root, float alpha, std::optional<Rect> clip);
  void DrawImage(const Widgets::Image& image, const Widgets::RectTransform& rect, float alpha);
  void DrawRadial(const Widgets::Image& image, const Widgets::RectTransform& rect, glm::vec4 tint);
  void DrawCell(const Cell& cell, const Rect& area, const glm::mat4& toScreen, glm::vec4 tint);
  void DrawText(const Widgets::Text& text, const Widgets::RectTransform& rect, float alpha);
  void DrawParticles(const Widgets::ParticleEffect& effect, float alpha);
  // The texture of a sprite name, or the white one (warning once) when it has no drawing.
  const SpriteTextures::Texture* Texture(const std::string& name);

  SpriteTextures sprites;
  GlyphAtlas glyphs;
  QuadBatch batch;
  SpriteDrawings* table = nullptr;  // this frame's
  std::set<std::string, std::less<>> warned;
};

}  // namespace Vessik::Engine::Render
