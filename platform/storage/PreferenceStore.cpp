/*
 * Keeps the preferences as one JSON object in memory, loaded while the store is built, and answers
 * lookups from it without touching the disk. Each change goes into that object first, then the
 * whole object is written out again, so a failed save leaves memory ahead of the file. It has to
 * remain an object, since assigning by key throws on an array or a number. Without a data folder
 * the same calls work in memory only.
 */
#include "platform/storage/PreferenceStore.h"

#include <fmt/format.h>

#include <limits>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Engine {
namespace {
// Writing a value recurses once per level; no preference needs more than a few.
constexpr int MaxNesting = 64;
}  // namespace

PreferenceStore& PreferenceStore::Current() { return Game::Current().Module<PreferenceStore>(); }

PreferenceStore::PreferenceStore(Game& game) : durableWrites(game.Options().durableWrites) {
  if (game.Options().dataFolder.empty()) return;
  file = game.Options().dataFolder / FileName;
  Read();
}

void PreferenceStore::Read() {
  if (!FileStorage::Exists(file)) return;
  try {
    Bytes content = FileStorage::ReadAll(file);
    bool tooDeep = false;
    // The callback is given the depth of what is being parsed. Once it passes 64 the flag stays
    // set and everything after is discarded, the root included. The flag is therefore tested
    // before the type, or a discarded root would be reported as holding no table.
    auto parsed = nlohmann::json::parse(content.begin(), content.end(),
                                        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                                          tooDeep = tooDeep || depth > MaxNesting;
                                          return !tooDeep;  // nothing deeper is built
                                        });
    if (tooDeep) throw std::runtime_error(fmt::format("it nests deeper than {} levels", MaxNesting));
    if (!parsed.is_object()) throw std::runtime_error("the file holds no table of keys");
    // Assigned only after both checks, so a failure above leaves the empty object in place.
    values = std::move(parsed);
  } catch (const std::exception& failure) {
    Log::Warning("The preference file {} is damaged and is read as empty: {}", file.filename().string(), failure.what());
  }
}

bool PreferenceStore::HasKey(std::string_view key) const { return values.contains(key); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values.find(key);
  if (it == values.end() || !it->is_number_integer()) return fallback;
  // Tested before the signed conversion, where a huge value would wrap: 18446744073709551615 would
  // become -1 and pass the range check below.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) return fallback;
  auto value = it->get<std::int64_t>();
  bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
  return fits ? static_cast<std::int32_t>(value) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  values[std::string(key)] = value;
  Write();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values[std::string(key)] = std::string(value);
  Write();
}

void PreferenceStore::DeleteAll() {
  values = nlohmann::json::object();
  Write();
}

void PreferenceStore::Write() const {
  if (file.empty()) return;
  // Text that is not UTF-8 is stored with the bad bytes replaced rather than lost.
  std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  try {
    // The scratch file sits beside the target, so the rename stays within one folder.
    FileStorage::ReplaceAtomically(file, file.parent_path() / ("temp" + file.filename().string()),
                                   {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, durableWrites);
  } catch (const StorageError& failure) {
    Log::Error("Can not save the preferences: {}", failure.what());
  }
}

}  // namespace Vessik::Engine
