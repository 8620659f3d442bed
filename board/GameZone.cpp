/*
 * Takes both boxes from the asset's fields as raw JSON and checks their shape itself. Each box is
 * parsed on its own, so a malformed one is logged and does not stop the other.
 */
#include "board/GameZone.h"

namespace Vessik::Toys {

namespace {
// A box authored as {"center": [x, y, z], "size": [x, y, z]}; anything else keeps `box`.
void ReadBox(const std::string& assetName, const char* key, const nlohmann::json& values, Engine::Bounds& box) {
  // A null value keeps the box without logging an error.
  if (values.is_null()) return;
  try {
    auto center = values.at("center").get<std::vector<float>>();
    auto size = values.at("size").get<std::vector<float>>();
    if (center.size() != 3 || size.size() != 3) throw std::invalid_argument("three numbers each");
    // Assigned only after both lists are read and counted, so a failure cannot leave a
    // half-written box.
    box = {{center[0], center[1], center[2]}, {size[0], size[1], size[2]}};
  } catch (const std::exception& failure) {
    Engine::Log::Error("Asset {}: field '{}' is not a box of centre and size ({})", assetName, key, failure.what());
  }
}
}  // namespace

void GameZone::ReadFields(Engine::AssetFields& fields) {
  nlohmann::json boundsValues, spawnValues;
  fields("bounds", boundsValues)("spawnBounds", spawnValues);
  ReadBox(Name(), "bounds", boundsValues, bounds);
  ReadBox(Name(), "spawnBounds", spawnValues, spawnBounds);
}

}  // namespace Vessik::Toys
