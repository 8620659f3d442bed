/*
 * Walks the object tree of each root canvas and turns it into textured quads and triangles,
 * parents before children so that children lie on top. Draw fetches the sprite table and brackets
 * the walk with the batch's Begin and End. Visit carries alpha and clip down the tree and passes
 * images, texts and particles to their own methods, which pick a texture before they add geometry.
 * The table is set only in Draw, so the other methods have to run within it.
 */
#include "platform/render/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vessik::Engine::Render {

namespace {
using Widgets::Alignment;

glm::vec4 Premultiplied(const Color& color, float alpha) {
  float a = color.a * alpha;
  return {color.r * a, color.g * a, color.b * a, a};
}

glm::vec2 ToScreen(const glm::mat4& toScreen, glm::vec2 local) {
  return glm::vec2(toScreen * glm::vec4(local, 0.0f, 1.0f));
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& other) {
  // No clip yet means no limit, so the other rectangle is taken whole. Rectangles that do not meet
  // give a size of 0, never a negative one, and Visit then stops.
  if (!clip) return other;
  float x0 = std::max(clip->x, other.x), y0 = std::max(clip->y, other.y);
  float x1 = std::min(clip->Right(), other.Right()), y1 = std::min(clip->Top(), other.Top());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the corners: a turned mask clips to its bounding box, not to its slanted
// outline.
Rect ScreenBox(const Widgets::RectTransform& rect) {
  auto corners = rect.WorldCorners();
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const auto& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Splits [0, 1] at two insets (fractions), shrinking them to fit together.
std::array<float, 4> Stops(float low, float high) {
  // Insets of 0.8 and 0.4 add up to 1.2 and become 0.667 and 0.333. The two inner stops then meet
  // at 0.667 and the middle part vanishes.
  float sum = low + high;
  if (sum > 1) {
    low /= sum;
    high /= sum;
  }
  return {0, low, 1 - high, 1};
}

int Row(Alignment alignment) {  // 0 top, 1 middle, 2 bottom
  switch (alignment) {
    case Alignment::TopLeft: case Alignment::Top: case Alignment::TopRight: return 0;
    case Alignment::Left: case Alignment::Center: case Alignment::Right: return 1;
    default: return 2;
  }
}

int Column(Alignment alignment) {  // 0 left, 1 centre, 2 right
  switch (alignment) {
    case Alignment::TopLeft: case Alignment::Left: case Alignment::BottomLeft: return 0;
    case Alignment::Top: case Alignment::Center: case Alignment::Bottom: return 1;
    default: return 2;
  }
}
}  // namespace

void InterfaceDrawer::Draw(glm::ivec2 screenPixels, const std::vector<Widgets::Canvas*>& roots) {
  table = SpriteDrawings::Current();
  batch.Begin(screenPixels);
  for (Widgets::Canvas* canvas : roots) {
    canvas->FitToScreen();
    Visit(canvas->Owner(), *canvas, 1, std::nullopt);
  }
  batch.End();
}

void InterfaceDrawer::Visit(SceneObject& object, const Widgets::Canvas& root, float alpha, std::optional<Rect> clip) {
  // This and the other early returns leave out everything below the object as well.
  if (!object.IsActiveSelf() || !object.IsAlive()) return;
  // A disabled canvas further down hides its subtree. The root is exempt, as Draw was handed it to
  // be drawn.
  if (auto* canvas = object.Get<Widgets::Canvas>(); canvas && canvas != &root && !canvas->IsEnabled()) return;
  auto* rect = Widgets::RectTransform::Of(object.transform());
  for (auto* group : object.GetAll<Widgets::CanvasGroup>()) {
    // Alpha and clip are passed by value, so changes reach this object and its descendants but not
    // its siblings. A group at 0.5 inside another at 0.5 gives 0.25.
    if (group->IsEnabled()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
  }
  if (alpha <= 0) return;
  for (auto* mask : object.GetAll<Widgets::RectMask>()) {
    if (mask->IsEnabled() && rect) clip = Intersect(clip, ScreenBox(*rect));
  }
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  // Set anew for each object, because the subtree of a sibling drawn before may have left another
  // clip in the batch.
  batch.SetClip(clip);
  for (auto* drawable : object.GetAll<Widgets::Drawable>()) {
    if (!drawable->IsEnabled() || !rect) continue;
    if (auto* image = dynamic_cast<Widgets::Image*>(drawable)) DrawImage(*image, *rect, alpha);
    if (auto* text = dynamic_cast<Widgets::Text*>(drawable)) DrawText(*text, *rect, alpha);
  }
  for (auto* effect : object.GetAll<Widgets::ParticleEffect>()) {
    // Particles come after the object's images and texts, and unlike those need no RectTransform.
    if (effect->IsEnabled()) DrawParticles(*effect, alpha);
  }
  for (Transform* child : object.transform().Children()) Visit(child->Owner(), root, alpha, clip);
}

const SpriteTextures::Texture* InterfaceDrawer::Texture(const std::string& name) {
  if (const auto* texture = sprites.Find(table, name)) return texture;
  // insert reports true only for a new name, so each missing sprite is warned about once.
  if (warned.insert(name).second) {
    Log::Warning("No drawing for sprite '{}': it is drawn as a plain rectangle of its image's colour", name);
  }
  return nullptr;
}

void InterfaceDrawer::DrawImage(const Widgets::Image& image, const Widgets::RectTransform& rect, float alpha) {
  glm::vec4 tint = Premultiplied(image.color, alpha);
  if (tint.a <= 0 || image.FillAmount() <= 0) return;
  const SpriteTextures::Texture* texture = image.sprite ? Texture(image.sprite->name) : nullptr;
  // Without a picture the white texture is used, which leaves just the tint.
  batch.SetTexture(texture ? texture->id : sprites.White(), QuadBatch::Look::Picture);
  // A radial fill below 1 ignores nine-slicing. At 1 it shows everything and takes the ordinary
  // path, borders included.
  if (image.fillStyle == Widgets::Image::Fill::Radial && image.FillAmount() < 1) {
    DrawRadial(image, rect, tint);
    return;
  }
  Rect area = rect.Area();
  glm::mat4 toScreen = rect.LocalToWorld();
  // us and vs are stops across the rectangle from its left and bottom; ss and ts are the matching
  // stops in the texture. ts runs from 1 to 0 because the picture's first row is its top.
  std::array<float, 4> us{0, 0, 1, 1}, vs{0, 0, 1, 1}, ss{0, 0, 1, 1}, ts{1, 1, 0, 0};
  bool sliced = image.nineSlice && texture && image.sprite->border != glm::vec4(0.0f);
  if (sliced) {
    glm::vec4 border = image.sprite->border;  // left, bottom, right, top
    glm::vec2 size(texture->size);
    // Borders keep their size while the middle stretches: 32 on an area 128 wide ends at 0.25, and
    // in a picture 96 wide at 0.333. An area without width or height gets stops of 0 instead of a
    // division by zero.
    us = Stops(area.width > 0 ? border.x / area.width : 0, area.width > 0 ? border.z / area.width : 0);
    vs = Stops(area.height > 0 ? border.y / area.height : 0, area.height > 0 ? border.w / area.height : 0);
    ss = {0, border.x / size.x, 1 - border.z / size.x, 1};
    ts = {1, 1 - border.y / size.y, border.w / size.y, 0};
  }
  // The part the fill shows.
  float fill = image.FillAmount();
  float uLow = 0, uHigh = 1, vLow = 0, vHigh = 1;
  if (image.fillStyle == Widgets::Image::Fill::Horizontal) {
    if (image.fillFromEnd) uLow = 1 - fill; else uHigh = fill;
  } else if (image.fillStyle == Widgets::Image::Fill::Vertical) {
    if (image.fillFromEnd) vLow = 1 - fill; else vHigh = fill;
  }
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      // An unsliced image is the middle cell alone, stretched over the whole rectangle.
      if (!sliced && (column != 1 || row != 1)) continue;
      Cell cell{us[column], us[column + 1], vs[row], vs[row + 1], ss[column], ss[column + 1], ts[row], ts[row + 1]};
      if (!sliced) cell = {0, 1, 0, 1, 0, 1, 1, 0};
      // Trims a cell to the filled range and moves its texture coordinates by the same share, so
      // the picture is uncovered and not squeezed. A cell from 0.25 to 0.75 showing 0.333 to
      // 0.667, cut at 0.5, then shows 0.333 to 0.5. False means nothing is left, as for a border
      // of no width.
      auto cut = [](float& a0, float& a1, float& b0, float& b1, float low, float high) {
        float c0 = std::max(a0, low), c1 = std::min(a1, high);
        if (c1 <= c0) return false;
        float span = a1 - a0;
        float n0 = span > 0 ? b0 + (b1 - b0) * (c0 - a0) / span : b0;
        float n1 = span > 0 ? b0 + (b1 - b0) * (c1 - a0) / span : b1;
        a0 = c0, a1 = c1, b0 = n0, b1 = n1;
        return true;
      };
      if (!cut(cell.u0, cell.u1, cell.s0, cell.s1, uLow, uHigh)) continue;
      if (!cut(cell.v0, cell.v1, cell.t0, cell.t1, vLow, vHigh)) continue;
      DrawCell(cell, area, toScreen, tint);
    }
  }
}

void InterfaceDrawer::DrawCell(const Cell& cell, const Rect& area, const glm::mat4& toScreen, glm::vec4 tint) {
  auto corner = [&](float u, float v, float s, float t) {
    return QuadBatch::Corner{ToScreen(toScreen, {area.x + u * area.width, area.y + v * area.height}), {s, t}};
  };
  // Corners go round from the bottom left: bottom right, top right, top left.
  batch.Quad(corner(cell.u0, cell.v0, cell.s0, cell.t0), corner(cell.u1, cell.v0, cell.s1, cell.t0),
             corner(cell.u1, cell.v1, cell.s1, cell.t1), corner(cell.u0, cell.v1, cell.s0, cell.t1), tint);
}

void InterfaceDrawer::DrawRadial(const Widgets::Image& image, const Widgets::RectTransform& rect, glm::vec4 tint) {
  Rect area = rect.Area();
  glm::mat4 toScreen = rect.LocalToWorld();
  auto corner = [&](glm::vec2 uv) {
    return QuadBatch::Corner{ToScreen(toScreen, {area.x + uv.x * area.width, area.y + uv.y * area.height}),
                             {uv.x, 1 - uv.y}};
  };
  // Points on the rectangle's edge, clockwise from the top (anticlockwise from the end).
  auto edge = [&](float degrees) {
    float a = glm::radians(image.fillFromEnd ? -degrees : degrees);
    glm::vec2 direction(std::sin(a), std::cos(a));
    // Stretches the direction until its larger part is 0.5, which lands on the edge of the unit
    // square. At 45 degrees both parts are 0.707, the reach is 0.707 and the point is the corner
    // (1, 1).
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction * reach;
  };
  const float end = image.FillAmount() * 360;
  std::vector<float> angles{0};
  // The rectangle's corners lie at 45, 135, 225 and 315 degrees and must be points of the fan, or
  // its triangles would cut them off. A fill of 0.5 gives 0, 45, 135 and 180, so three triangles.
  for (float at = 45; at < end; at += 90) angles.push_back(at);
  angles.push_back(end);
  std::sort(angles.begin(), angles.end());
  auto centre = corner(glm::vec2(0.5f));
  for (std::size_t i = 1; i < angles.size(); ++i) {
    batch.Triangle(centre, corner(edge(angles[i - 1])), corner(edge(angles[i])), tint);
  }
}

void InterfaceDrawer::DrawText(const Widgets::Text& text, const Widgets::RectTransform& rect, float alpha) {
  auto font = text.ResolvedFont();
  if (!font) return;
  Rect area = rect.Area();
  auto lines = text.Lines(area.width);
  if (lines.empty()) return;
  glm::mat4 toScreen = rect.LocalToWorld();
  const float lineHeight = text.LineHeight();
  const float ascent = font->Ascent(text.fontSize);
  const float total = lineHeight * static_cast<float>(lines.size());
  const int row = Row(text.alignment), column = Column(text.alignment);
  // Top of the block of lines. In an area from 0 to 100, two lines of 20 set in the middle start
  // at 50 + 20 = 70. A block taller than its area spills downwards, both ways or upwards, by its
  // row.
  const float top = row == 0 ? area.Top() : row == 1 ? area.center().y + total / 2 : area.y + total;
  // From field pixels to text size: a size of 24 halves a field made at 48.
  const float scale = text.fontSize / GlyphAtlas::FieldSize;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    float baseline = top - ascent - lineHeight * static_cast<float>(i);
    float start = column == 0 ? area.x : column == 1 ? area.x + (area.width - line.width) / 2 : area.Right() - line.width;
    for (const auto& glyph : line.glyphs) {
      float x = start + glyph.x;
      // A sprite index of 0 or more marks a picture within the text; other entries are characters.
      if (glyph.sprite >= 0) {
        const std::string* name = table ? table->InlineSprite(glyph.sprite) : nullptr;
        const SpriteTextures::Texture* picture = name ? Texture(*name) : nullptr;
        if (!picture) continue;
        batch.SetTexture(picture->id, QuadBatch::Look::Picture);
        float em = text.fontSize, low = baseline - 0.15f * em;
        // White keeps the picture's own colours, and only the text's alpha is taken over.
        DrawCell({0, 1, 0, 1, 0, 1, 1, 0}, {x, low, em, em}, toScreen, Premultiplied(Color(1, 1, 1, glyph.color.a), alpha));
        continue;
      }
      const GlyphAtlas::Glyph* field = glyphs.Find(*font, glyph.codepoint);
      // Null means the atlas had no room, not visible means a blank. Skipping either moves
      // nothing, since each glyph carries its own x.
      if (!field || !field->visible) continue;
      // Chosen for each glyph, as a picture in the same line may have switched the texture.
      batch.SetTexture(glyphs.Texture(), QuadBatch::Look::Glyph);
      float left = x + field->left * scale, high = baseline + field->top * scale;
      Rect box{left, high - field->size.y * scale, field->size.x * scale, field->size.y * scale};
      // The field's top row is at uvMin.y, so the lower edge of the box takes uvMax.y.
      DrawCell({0, 1, 0, 1, field->uvMin.x, field->uvMax.x, field->uvMax.y, field->uvMin.y}, box, toScreen,
               Premultiplied(glyph.color, alpha));
    }
  }
}

void InterfaceDrawer::DrawParticles(const Widgets::ParticleEffect& effect, float alpha) {
  auto particles = effect.Particles();
  if (particles.empty()) return;
  batch.SetTexture(sprites.Dot(), QuadBatch::Look::Picture);
  // Particles are placed in the effect's own space, so its transform moves, turns and scales their
  // squares too.
  glm::mat4 toScreen = effect.transform().LocalToWorld();
  for (const auto& particle : particles) {
    // Depth is dropped; particles are drawn flat, in list order.
    glm::vec2 centre(particle.position);
    float half = particle.size * 0.5f;
    DrawCell({0, 1, 0, 1, 0, 1, 1, 0}, {centre.x - half, centre.y - half, half * 2, half * 2}, toScreen,
             Premultiplied(particle.color, alpha));
  }
}

}  // namespace Vessik::Engine::Render
