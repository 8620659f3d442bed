#pragma once
// A picture in memory: RGBA, 8 bits each, rows from the top. Screenshots
// are pictures, saved as PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace Vessik::Engine::Render {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // (x, y) from the top-left corner, inside the picture.
  Color At(int x, int y) const;
  // False, with a one-line `error`, when the file can not be written.
  bool SavePng(const std::filesystem::path& file, std::string& error) const;
  static std::optional<Picture> LoadPng(const std::filesystem::path& file);
};

}  // namespace Vessik::Engine::Render
