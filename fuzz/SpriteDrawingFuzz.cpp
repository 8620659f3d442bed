// One authored sprite drawing (an override of the sprite drawings asset
// holds such drawings): read, then painted.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  if (auto drawing = Vessik::Engine::Render::Drawing::FromJson(json, error)) drawing->Paint();
  return 0;
}
