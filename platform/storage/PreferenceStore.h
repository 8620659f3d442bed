#pragma once
// The key-value preference store of a game (a module: PreferenceStore::Current()).
// Each key holds one 32-bit integer or one text. Every set rewrites the one
// preference file of the data folder crash-safely (see FileStorage), so a
// kill leaves either the old store or the new one whole. The file is read
// once, when the store is first used; a file that can not be read or parsed
// is logged as a warning and the store starts empty (the next set replaces
// it). A value read with the other kind's getter gives the fallback.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Vessik::Engine {

class Game;

class PreferenceStore {
 public:
  static constexpr const char* FileName = "preferences.json";

  static PreferenceStore& Current();

  explicit PreferenceStore(Game& game);

  bool HasKey(std::string_view key) const;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  // A failed write is logged as an error; the value stays set for this run.
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);
  // Removes every key, in the file too.
  void DeleteAll();

 private:
  void Read();
  void Write() const;

  std::filesystem::path file;  // empty without a data folder: nothing is stored
  bool durableWrites = true;
  nlohmann::json values = nlohmann::json::object();
};

}  // namespace Vessik::Engine
