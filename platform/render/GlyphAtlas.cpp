/*
 * Fills a one-channel texture with glyph fields, left to right in shelves, as Find is asked for
 * them. Results are kept by font address and codepoint, so a placed glyph is built and uploaded
 * once. Constructor, destructor and Find all make GL calls and need a current context.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

#include "platform/engine/Log.h"
#include "platform/ui/Font.h"

namespace Vessik::Engine::Render {

GlyphAtlas::GlyphAtlas() {
  std::vector<unsigned char> blank(static_cast<std::size_t>(Side) * Side, 0);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows of one-byte pixels need not end on the four-byte boundary GL expects by default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Side, Side, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture); }

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Widgets::Font& font, char32_t codepoint) {
  auto key = std::make_pair(&font, codepoint);
  if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
  auto field = font.Field(codepoint, FieldSize, Padding);
  Glyph glyph;
  // A blank is stored too, as not visible, which tells it apart from the null of a full atlas.
  if (field.pixels.empty()) return &glyphs.emplace(key, glyph).first->second;
  // The next shelf starts below the tallest glyph of this one. The free texel between neighbours
  // keeps linear filtering from mixing them.
  if (shelfX + field.width > Side) {
    shelfX = 0;
    shelfY += shelfHeight + 1;
    shelfHeight = 0;
  }
  if (shelfY + field.height > Side || field.width > Side) {
    if (!full) Log::Warning("The glyph texture is full; text with further characters is drawn without them");
    full = true;
    // Nothing is stored, so a later lookup tries again.
    return nullptr;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                  field.pixels.data());
  glyph.uvMin = glm::vec2(shelfX, shelfY) / static_cast<float>(Side);
  glyph.uvMax = glm::vec2(shelfX + field.width, shelfY + field.height) / static_cast<float>(Side);
  glyph.size = {field.width, field.height};
  glyph.left = field.left;
  glyph.top = field.top;
  glyph.visible = true;
  shelfX += field.width + 1;
  shelfHeight = std::max(shelfHeight, field.height);
  // Map nodes stay put, so pointers handed out earlier outlive further insertions.
  return &glyphs.emplace(key, glyph).first->second;
}

}  // namespace Vessik::Engine::Render
