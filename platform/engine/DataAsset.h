#pragma once
// Data assets: one shared object per authored asset, alive for the whole run.
// Authored values come from JSON under assets/: assets/common/<Name>.json and
// assets/<edition>/<Name>.json (subfolders allowed), the edition file
// overriding the common one key by key. The "type" key names the asset's
// registered type; every other key names a field. Each asset is read, then
// enabled once, before any scene loads. A bad authored value is an error
// naming the asset, its file and the field, and the field keeps its default.
//
// A field may be:
// - a value nlohmann-json converts (numbers, strings, lists of them, ...);
// - an ObjectRef to another asset, authored as that asset's name;
// - a TemplateRef, authored as the name of a template of the TemplateLibrary;
// - a record: a struct with `void ReadFields(AssetFields&)`, authored as a
//   JSON object and read field by field like an asset;
// - a std::vector of any of these (lists of records, lists of lists).
// References are resolved at any depth, so a level table's rows can name
// assets; messages name the place ("rows[2].chest").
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
#include "platform/engine/TemplateRef.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

class AssetDatabase;
class AssetFields;

template <typename T>
concept AssetRecord = requires(T& record, AssetFields& fields) { record.ReadFields(fields); };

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
  // `path` prefixes the keys in messages ("rows[2]." inside a list of records).
  AssetFields(const nlohmann::json& values, const AssetDatabase& database, std::string assetName, AssetSource source = {},
              std::string path = {})
      : values(values), database(database), assetName(std::move(assetName)), source(std::move(source)), path(std::move(path)) {}

  // Reads `key` into `field` when the asset authors it. A value of the wrong
  // kind, or a number its field can not hold exactly (out of range, or not
  // whole for an integer), is logged and leaves the field as it was.
  template <typename T>
  AssetFields& operator()(const char* key, T& field);

  // Logs that the authored `key` is refused because it `why` ("is 9, not a
  // chest type"); the caller leaves the field at its default.
  void ReportBadValue(std::string_view key, std::string_view why) const { Report(key, path + std::string(key), why); }

  const nlohmann::json& Values() const { return values; }
  // Warns of every authored key no field read ("type" aside).
  void ReportUnknownKeys() const;

 private:
  template <typename T>
  void ReadValue(const nlohmann::json& value, T& field, std::string_view key, const std::string& where);
  template <typename T>
  void ReadReference(const nlohmann::json& value, ObjectRef<T>& field);
  void ReadTemplate(const nlohmann::json& value, TemplateRef& field) const;
  // `key` (of this object) picks the file; `where` is the place named.
  void Report(std::string_view key, const std::string& where, std::string_view why) const;

  const nlohmann::json& values;
  const AssetDatabase& database;
  std::string assetName;
  AssetSource source;
  std::string path;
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

// Whether reading T needs the asset database or the template library (a
// reference or a record, at any depth of lists); other values convert whole.
template <typename T>
constexpr bool NeedsFields() {
  if constexpr (IsObjectRef<T>::value || std::is_same_v<T, TemplateRef> || AssetRecord<T>) {
    return true;
  } else if constexpr (IsList<T>::value) {
    return NeedsFields<typename T::value_type>();
  } else {
    return false;
  }
}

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
void AssetFields::ReadValue(const nlohmann::json& value, T& field, std::string_view key, const std::string& where) {
  if constexpr (IsObjectRef<T>::value) {
    ReadReference(value, field);
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    ReadTemplate(value, field);
  } else if constexpr (AssetRecord<T>) {
    if (!value.is_object()) return Report(key, where, "has a value of the wrong kind (an object of fields is expected)");
    AssetSource within;  // a record's keys all come from the file of the key holding it
    within.file = source.FileOf(key);
    AssetFields nested(value, database, assetName, std::move(within), where + ".");
    field.ReadFields(nested);
    nested.ReportUnknownKeys();
  } else if constexpr (NeedsFields<T>()) {
    if (!value.is_array()) return Report(key, where, "has a value of the wrong kind (a list is expected)");
    T items;
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type item{};
      ReadValue(value[i], item, key, where + "[" + std::to_string(i) + "]");
      items.push_back(std::move(item));
    }
    field = std::move(items);
  } else if (std::string misfit = NumberMisfit<T>(value); !misfit.empty()) {
    Report(key, where, misfit);
  } else {
    field = value.template get<T>();
  }
}

template <typename T>
AssetFields& AssetFields::operator()(const char* key, T& field) {
  read.insert(key);
  auto it = values.find(key);
  if (it == values.end()) return *this;
  try {
    ReadValue(*it, field, key, path + key);
  } catch (const nlohmann::json::exception& e) {
    ReportBadValue(key, fmt::format("has a value of the wrong kind ({})", e.what()));
  }
  return *this;
}

}  // namespace Vessik::Engine
