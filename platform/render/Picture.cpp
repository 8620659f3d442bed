/*
 * Reads single pixels and converts pictures to and from PNG files. The stb libraries are compiled
 * into this source by the defines, which must not be repeated in another one.
 */
#include "platform/render/Picture.h"

#include <cerrno>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace Vessik::Engine::Render {

Color Picture::At(int x, int y) const {
  // Unchecked. In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool Picture::SavePng(const std::filesystem::path& file, std::string& error) const {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) {
    error = "the picture is empty";
    return false;
  }
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // Cleared so that the message can not quote an older failure.
  errno = 0;
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    error = "can not write " + file.string() + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

std::optional<Picture> Picture::LoadPng(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds; `channels` receives the file's own count.
  unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) return std::nullopt;
  Picture picture{width, height, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(data);
  return picture;
}

}  // namespace Vessik::Engine::Render
