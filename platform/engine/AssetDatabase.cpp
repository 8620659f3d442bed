/*
 * Turns JSON asset files into live objects held by name. Loading runs in stages: the common files
 * are read, the edition's are merged over them, the factory registered for each type makes the
 * object, and requirements are checked before fields are read. Types and requirements must
 * therefore be registered before LoadFolder runs. An unusable file or entry is logged and skipped
 * while the rest still load.
 */
#include "platform/engine/AssetDatabase.h"

#include <fstream>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Guard.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

namespace fs = std::filesystem;

namespace {
// Deeper authored values are refused: copying or reading them recurses once
// per level, and no table needs more than a handful.
constexpr int MaxNesting = 64;

struct AuthoredAsset {
  nlohmann::json values;
  AssetSource source;
};

// The JSON object of one asset file; discarded (with an error) when it is
// not one or nests deeper than MaxNesting.
nlohmann::json ReadFile(const fs::path& path, const std::string& shownAs) {
  std::ifstream in(path);
  bool tooDeep = false;
  nlohmann::json values = nlohmann::json::parse(
      in,
      [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Once set, the flag makes every later callback return false too. That drops values but
        // does not end the parse, so the flag is what tells a file nested too deep from a
        // malformed one.
        tooDeep = tooDeep || depth > MaxNesting;
        return !tooDeep;  // nothing deeper is built
      },
      false);
  if (tooDeep) {
    Log::Error("Asset file {} is nested deeper than {} levels; it is skipped", shownAs, MaxNesting);
    return nlohmann::json::value_t::discarded;
  }
  // Exceptions are off in the parse above, so an unopened, empty or malformed file arrives here as
  // a discarded value; valid JSON such as [1, 2] is refused as well.
  if (values.is_discarded() || !values.is_object()) {
    Log::Error("Asset file {} is not a JSON object; it is skipped", shownAs);
    return nlohmann::json::value_t::discarded;
  }
  return values;
}

// Every *.json under root/folder, by file stem.
std::map<std::string, AuthoredAsset> ReadFolder(const fs::path& root, const std::string& folder) {
  std::map<std::string, AuthoredAsset> found;
  std::error_code error;
  // A missing folder gives an empty map and no error.
  if (!fs::is_directory(root / folder, error)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string shownAs = entry.path().lexically_relative(root).generic_string();
    nlohmann::json values = ReadFile(entry.path(), shownAs);
    if (values.is_discarded()) continue;
    // Subfolders do not count in the name: a/lamp.json and b/lamp.json both claim lamp, and the
    // one visited later replaces the other.
    std::string name = entry.path().stem().string();
    if (found.contains(name)) Log::Error("Two asset files are named {}; {} is used", name, shownAs);
    found[name].values = std::move(values);
    found[name].source.file = shownAs;
  }
  return found;
}

// The edition's files override the common ones key by key; values are moved,
// never copied.
std::map<std::string, AuthoredAsset> ReadAuthored(const fs::path& root, const std::string& edition) {
  auto authored = ReadFolder(root, "common");
  for (auto& [name, overrides] : ReadFolder(root, edition)) {
    auto common = authored.find(name);
    if (common == authored.end()) {
      authored.emplace(name, std::move(overrides));
      continue;
    }
    AuthoredAsset& merged = common->second;
    merged.source.editionFile = overrides.source.file;
    for (auto& [key, value] : overrides.values.items()) {
      merged.source.editionKeys.insert(key);
      // Only top-level keys merge: common size {x: 1, y: 2} under edition size {x: 5} becomes {x:
      // 5}, without y.
      merged.values[key] = std::move(value);
    }
  }
  return authored;
}
}  // namespace

AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::LoadFolder(const fs::path& root, const std::string& edition) {
  auto authored = ReadAuthored(root, edition);

  // Points into `authored`, whose map nodes stay put, so that map must not lose entries before the
  // last loop ends.
  std::vector<std::pair<DataAsset*, const AuthoredAsset*>> made;
  for (auto& [name, asset] : authored) {
    auto type = asset.values.find("type");
    if (type != asset.values.end() && !type->is_string()) {
      Log::Error("Asset {} ({}): 'type' is not a text; it is skipped", name, asset.source.FileOf("type"));
      continue;
    }
    std::string typeName = type == asset.values.end() ? "" : type->get<std::string>();
    auto factory = factories.find(typeName);
    if (factory == factories.end()) {
      Log::Error("Asset {} has unknown type '{}'; it is skipped", name, typeName);
      continue;
    }
    auto created = factory->second();
    created->assetName = name;
    made.emplace_back(created.get(), &asset);
    assets[name] = std::move(created);
  }
  CheckRequired(edition);
  // All assets are in the map before the first is read, so a lookup made while reading can find
  // one later in name order; likewise none is enabled until all are read.
  for (auto& [asset, authoredAsset] : made) Read(*asset, authoredAsset->values, authoredAsset->source);
  for (auto& entry : made) Guarded("enabling asset " + entry.first->Name(), [&] { entry.first->OnEnabled(); });
}

// Only logs, so loading goes on. An asset of a derived type also fits, since the test is a
// dynamic_cast.
void AssetDatabase::CheckRequired(const std::string& edition) const {
  for (const auto& required : requirements) {
    auto it = assets.find(required.name);
    if (it == assets.end()) {
      Log::Error("Required asset {} ({}) is missing (no usable {}.json under common/ or {}/)", required.name,
                 required.typeName, required.name, edition);
    } else if (const DataAsset& found = *it->second; !required.fits(found)) {
      Log::Error("Required asset {} is a {}, not a {}", required.name, TypeName(typeid(found)), required.typeName);
    }
  }
}

void AssetDatabase::Insert(std::string name, std::unique_ptr<DataAsset> asset, const nlohmann::json& values) {
  asset->assetName = name;
  DataAsset& added = *asset;
  // Destroys any asset already held under this name, so earlier pointers to it end here.
  assets[name] = std::move(asset);
  Read(added, values, {});
  Guarded("enabling asset " + added.Name(), [&] { added.OnEnabled(); });
}

void AssetDatabase::Read(DataAsset& asset, const nlohmann::json& values, const AssetSource& source) const {
  AssetFields fields(values, *this, asset.Name(), source);
  Guarded("reading asset " + asset.Name(), [&] { asset.ReadFields(fields); });
  fields.ReportUnknownKeys();
}

}  // namespace Vessik::Engine
