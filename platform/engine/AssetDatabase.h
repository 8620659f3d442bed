#pragma once
// Makes, holds and finds the data assets of a game (see DataAsset.h).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

class DataAsset;
struct AssetSource;

class AssetDatabase {
 public:
  AssetDatabase();
  ~AssetDatabase();

  template <typename T>
  void RegisterType(std::string typeName) {
    factories[std::move(typeName)] = [] { return std::unique_ptr<DataAsset>(new T()); };
  }

  // An asset the game can not do without: LoadFolder reports it as an error
  // when no asset of that name and type was made.
  template <typename T>
  void Require(std::string name) {
    auto fits = [](const DataAsset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    requirements.push_back({std::move(name), TypeName<T>(), fits});
  }

  // Makes every asset of assets/common and assets/<edition>, reads their
  // fields, then enables them, in name order.
  void LoadFolder(const std::filesystem::path& root, const std::string& edition);

  // Adds an asset made in code (tests), read and enabled at once.
  template <typename T>
  T& Add(std::string name, const nlohmann::json& values = nlohmann::json::object()) {
    auto asset = std::make_unique<T>();
    T& added = *asset;
    Insert(std::move(name), std::move(asset), values);
    return added;
  }

  template <typename T>
  T* Find(std::string_view name) const {
    auto it = assets.find(std::string(name));
    return it == assets.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  template <typename T>
  T& Get(std::string_view name) const {
    if (T* found = Find<T>(name)) return *found;
    throw std::logic_error("no data asset named " + std::string(name) + " of type " + TypeName<T>());
  }
  template <typename T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& [name, asset] : assets) {
      if (auto* match = dynamic_cast<T*>(asset.get())) found.push_back(match);
    }
    return found;
  }
  std::size_t Count() const { return assets.size(); }

 private:
  struct Requirement {
    std::string name;
    std::string typeName;
    std::function<bool(const DataAsset&)> fits;
  };

  void Insert(std::string name, std::unique_ptr<DataAsset> asset, const nlohmann::json& values);
  void Read(DataAsset& asset, const nlohmann::json& values, const AssetSource& source) const;
  void CheckRequired(const std::string& edition) const;

  std::map<std::string, std::function<std::unique_ptr<DataAsset>()>> factories;
  std::map<std::string, std::unique_ptr<DataAsset>> assets;
  std::vector<Requirement> requirements;
};

}  // namespace Vessik::Engine
