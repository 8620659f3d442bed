#include "platform/engine/AssetDatabase.h"

#include <fstream>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Guard.h"

namespace Vessik::Engine {

namespace fs = std::filesystem;

namespace {
// Every *.json under `folder`, by file stem.
std::map<std::string, nlohmann::json> ReadFolder(const fs::path& folder) {
  std::map<std::string, nlohmann::json> found;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
      Log::Error("Asset file {} is not a JSON object; it is skipped", entry.path().string());
      continue;
    }
    std::string name = entry.path().stem().string();
    if (found.contains(name)) Log::Error("Two asset files are named {}; {} is used", name, entry.path().string());
    found[name] = std::move(values);
  }
  return found;
}
}  // namespace

AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::LoadFolder(const fs::path& root, const std::string& edition) {
  auto authored = ReadFolder(root / "common");
  for (auto& [name, overrides] : ReadFolder(root / edition)) {
    auto& merged = authored[name];
    if (merged.is_null()) merged = nlohmann::json::object();
    for (auto& [key, value] : overrides.items()) merged[key] = value;
  }

  std::vector<std::pair<DataAsset*, const nlohmann::json*>> made;
  for (auto& [name, values] : authored) {
    std::string type = values.value("type", "");
    auto factory = factories.find(type);
    if (factory == factories.end()) {
      Log::Error("Asset {} has unknown type '{}'; it is skipped", name, type);
      continue;
    }
    auto asset = factory->second();
    asset->assetName = name;
    made.emplace_back(asset.get(), &values);
    assets[name] = std::move(asset);
  }
  for (auto& [asset, values] : made) Read(*asset, *values);
  for (auto& [asset, values] : made) Guarded("enabling asset " + asset->Name(), [&] { asset->OnEnabled(); });
}

void AssetDatabase::Insert(std::string name, std::unique_ptr<DataAsset> asset, const nlohmann::json& values) {
  asset->assetName = name;
  DataAsset& added = *asset;
  assets[name] = std::move(asset);
  Read(added, values);
  Guarded("enabling asset " + added.Name(), [&] { added.OnEnabled(); });
}

void AssetDatabase::Read(DataAsset& asset, const nlohmann::json& values) const {
  AssetFields fields(values, *this, asset.Name());
  Guarded("reading asset " + asset.Name(), [&] { asset.ReadFields(fields); });
  for (const auto& [key, value] : values.items()) {
    if (key != "type" && !fields.KeysRead().contains(key)) {
      Log::Warning("Asset {}: '{}' is not a field of its type", asset.Name(), key);
    }
  }
}

}  // namespace Vessik::Engine
