#pragma once
// Data assets: one shared object per authored asset, alive for the whole run.
// Authored values come from JSON under assets/: assets/common/<Name>.json and
// assets/<edition>/<Name>.json (subfolders allowed), the edition file
// overriding the common one key by key. The "type" key names the asset's
// registered type; every other key names a field. A field that refers to
// another asset holds that asset's name. Each asset is read, then enabled once,
// before any scene loads. A bad authored value is an error naming the asset,
// its file and the field, and the field keeps its default.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/NumberMisfit.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

class AssetDatabase;

// Where an asset's authored keys come from, for error texts: files relative
// to the assets folder, the edition file for the keys it overrides.
struct AssetSource {
  std::string file = "made in code";
  std::string editionFile;
  std::set<std::string, std::less<>> editionKeys;

  const std::string& FileOf(std::string_view key) const { return editionKeys.contains(key) ? editionFile : file; }
};

class AssetFields {
 public:
  AssetFields(const nlohmann::json& values, const AssetDatabase& database, std::string assetName, AssetSource source = {})
      : values(values), database(database), assetName(std::move(assetName)), source(std::move(source)) {}

  // Reads `key` into `field` when the asset authors it. A value of the wrong
  // kind, or a number its field can not hold exactly (out of range, or not
  // whole for an integer), is logged and leaves the field as it was.
  template <typename T>
  AssetFields& operator()(const char* key, T& field);

  // Logs that the authored `key` is refused because it `why` ("is 9, not a
  // chest type"); the caller leaves the field at its default.
  void ReportBadValue(std::string_view key, std::string_view why) const {
    Log::Error("Asset {} ({}): field '{}' {}; it keeps its default", assetName, source.FileOf(key), key, why);
  }

  const nlohmann::json& Values() const { return values; }
  const std::set<std::string>& KeysRead() const { return read; }

 private:
  template <typename T>
  void ReadReference(const nlohmann::json& value, ObjectRef<T>& field);

  const nlohmann::json& values;
  const AssetDatabase& database;
  std::string assetName;
  AssetSource source;
  std::set<std::string> read;
};

class DataAsset : public Object {
 public:
  ~DataAsset() override = default;
  const std::string& Name() const { return assetName; }

  // Authored fields, read once with every other asset already made.
  virtual void ReadFields(AssetFields& fields) {}
  // The enable step: once, after every asset has read its fields.
  virtual void OnEnabled() {}

 private:
  friend class AssetDatabase;
  std::string assetName;
};

template <typename>
struct IsObjectRef : std::false_type {};
template <typename T>
struct IsObjectRef<ObjectRef<T>> : std::true_type {};
template <typename>
struct IsObjectRefList : std::false_type {};
template <typename T>
struct IsObjectRefList<std::vector<ObjectRef<T>>> : std::true_type {};

}  // namespace Vessik::Engine

#include "platform/engine/AssetDatabase.h"

namespace Vessik::Engine {

template <typename T>
void AssetFields::ReadReference(const nlohmann::json& value, ObjectRef<T>& field) {
  if (value.is_null()) {
    field.Reset();
    return;
  }
  std::string target = value.get<std::string>();
  T* found = database.template Find<T>(target);
  if (!found) Log::Error("Asset {}: no asset '{}' of type {}", assetName, target, TypeName<T>());
  field = found;
}

template <typename T>
AssetFields& AssetFields::operator()(const char* key, T& field) {
  read.insert(key);
  auto it = values.find(key);
  if (it == values.end()) return *this;
  try {
    if constexpr (IsObjectRef<T>::value) {
      ReadReference(*it, field);
    } else if constexpr (IsObjectRefList<T>::value) {
      T refs;
      for (const auto& item : *it) {
        refs.emplace_back();
        ReadReference(item, refs.back());
      }
      field = std::move(refs);
    } else if (std::string misfit = NumberMisfit<T>(*it); !misfit.empty()) {
      ReportBadValue(key, misfit);
    } else {
      field = it->template get<T>();
    }
  } catch (const nlohmann::json::exception& e) {
    ReportBadValue(key, fmt::format("has a value of the wrong kind ({})", e.what()));
  }
  return *this;
}

}  // namespace Vessik::Engine
