#pragma once
// The authored values of one asset, as the game would read them: its file
// under assets/common merged key by key with the edition's own, wherever in
// the folders each lies. Empty when neither exists.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace Vessik::Testing {

inline nlohmann::json AuthoredValues(const std::string& assetName, const std::string& edition = "tavolin") {
  nlohmann::json merged = nlohmann::json::object();
  for (const char* folder : {"common", edition.c_str()}) {
    std::filesystem::path root = std::filesystem::path(VESSIK_ASSETS_DIR) / folder;
    if (!std::filesystem::is_directory(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().filename() != assetName + ".json") continue;
      std::ifstream in(entry.path());
      nlohmann::json values = nlohmann::json::parse(in);
      merged.update(values);
    }
  }
  merged.erase("type");
  return merged;
}

}  // namespace Vessik::Testing
