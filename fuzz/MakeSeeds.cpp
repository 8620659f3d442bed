// Writes each harness's seeds into <out>/<harness>/: from the shipped assets,
// the system's DejaVu Sans, a few realistic HTTP replies, and the data folder
// of a headless run (its preferences, its notification schedule, and each
// stored asset's file and payload), so no binary seed is kept in the repository.
//   fuzz_seeds <data folder of a headless run> <out>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzGame.h"
#include "foundation/StorageSettings.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/crypto/Encryption.h"

using namespace Vessik;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened reads as empty text, without an error.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the folder when needed and replaces an earlier seed of the same name.
void Seed(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The choice byte that Fuzz::Choose takes off the front of an input. One byte holds indexes up to
// 255; an index below the harness's count picks itself, as the remainder leaves it unchanged.
std::string Byte(std::size_t index) { return std::string(1, static_cast<char>(index)); }

// Parsing throws on text that is not JSON, and nothing here catches it, so a broken asset stops
// the seeding.
nlohmann::json Authored(const std::string& relative) {
  return nlohmann::json::parse(Read(fs::path(VESSIK_ASSETS_DIR) / "common" / relative));
}

void CommandLines(const fs::path& out) {
  using namespace std::string_literals;
  int n = 0;
  // The s suffix keeps the whole literal: a string built from a plain character pointer would end
  // at its first zero byte.
  for (const std::string& line : {"--edition\0palomir"s, "--headless\0--frames\0600\0--seed\0123"s,
                                  "--data-dir\0/tmp/vessik\0--screenshot\0last.png"s, "--help"s, "--frames\0-1"s}) {
    Seed(out, std::to_string(n++), line);
  }
}

// Each seed's first byte is the case number in the level table harness, so the two must change
// together. The authored arrays are wrapped again under the property names used in the stored
// text, which differ from the authored ones.
void LevelTables(const fs::path& out) {
  auto patterns = Authored("level/DifficultyPatternData.json");
  // This seed and the next use the same property name; the choice byte alone sends this one to
  // Init's first argument and the other to its second.
  Seed(out, "starters", Byte(0) + nlohmann::json{{"difficultyPattern", patterns["starterDifficultyPatterns"]}}.dump());
  Seed(out, "cycle", Byte(1) + nlohmann::json{{"difficultyPattern", patterns["difficultyPatterns"]}}.dump());
  // The second row leaves out unlockObjectList, so a row with a missing field is among the seeds.
  Seed(out, "levels", Byte(2) + R"({"levelData":[{"unlockObjectList":["A"],"time":30},{"time":40}]})");
  Seed(out, "ranks", Byte(3) + nlohmann::json{{"rankDatas", Authored("level/SkillRankData.json")["skillRanks"]}}.dump());
  Seed(out, "piggy",
       Byte(4) + nlohmann::json{{"piggyBankLevelData", Authored("level/ShowPiggyBankLevelData.json")["piggyBankLevelDatas"]}}
                     .dump());
}

// Has to list and sort the shipped files just as the authored assets harness does. That harness
// uses the first byte as an index into its own sorted list, so a different order here would pair
// one asset's text with another asset's name.
void AuthoredAssets(const fs::path& out) {
  std::vector<fs::path> shipped;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VESSIK_ASSETS_DIR) / "common")) {
    if (entry.path().extension() == ".json") shipped.push_back(entry.path());
  }
  std::sort(shipped.begin(), shipped.end());
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    std::string seed = Byte(i) + Read(shipped[i]);
    // The override is looked up by file name alone, whatever subfolder of common the asset is in.
    fs::path edition = fs::path(VESSIK_ASSETS_DIR) / "tavolin" / shipped[i].filename();
    // The zero byte is where the harness cuts the common text from the override. The first asset's
    // choice byte is 0 as well, but the harness removes it before looking for the cut.
    if (fs::exists(edition)) seed += std::string(1, '\0') + Read(edition);
    Seed(out, shipped[i].stem().string(), seed);
  }
}

// A reply: the status's and the content type's choice bytes (as the harness
// reads them), then the body.
void HttpReplies(const fs::path& out) {
  // Positions in the HTTP harness's lists: its statuses run 200, 200, 201, 204, 302, 404, so index
  // 5 is the 404.
  const std::string ok = Byte(0), notFound = Byte(5);
  const std::string plain = Byte(0), json = Byte(1), html = Byte(2);
  Seed(out, "ip", ok + plain + "203.0.113.7\n");
  Seed(out, "ipv6", ok + plain + "2001:db8::1");
  Seed(out, "geolocation", ok + json + R"({"city": "Lyon", "country_name": "France", "country_code": "FR"})");
  Seed(out, "empty", ok + plain);
  Seed(out, "error-page",
       notFound + html + "<!DOCTYPE html><html><head><title>404 Not Found</title></head>"
                         "<body><h1>Not Found</h1><p>The requested URL was not found.</p></body></html>");
}

// Seeds four harnesses from a finished run: the preference and notification files as they are,
// then each stored asset both encrypted and decrypted. Files the run did not leave behind are
// skipped.
void DataFolder(const fs::path& run, const fs::path& out) {
  for (const char* name : {"preferences.json", "notifications.json"}) {
    fs::path folder = out / (std::string(name) == "preferences.json" ? "fuzz_preferences" : "fuzz_notifications");
    if (fs::exists(run / name)) Seed(folder, "run", Read(run / name));
  }
  // The typed seeds do not depend on the run, so both harnesses get one even from an empty folder.
  Seed(out / "fuzz_preferences", "typed", R"({"policy_agree": 1, "leaderboardJson": "{\"rank\":3}"})");
  Seed(out / "fuzz_notifications", "typed",
       R"({"channels": [{"id": "id_notif", "name": "c", "importance": 4}], "notifications": [{"id": 3,
           "channel": "id_notif", "title": "t", "text": "x", "fireTime": "2026-03-14T10:00:00"}]})");

  auto& assets = Fuzz::SharedGame().Assets();
  // The position in this list becomes the choice byte. The two stored asset harnesses index their
  // own FindAll result, so a seed reaches its asset only while both programs list the assets in
  // the same order.
  const auto stored = assets.FindAll<Core::StoredScriptableObject>();
  const auto& settings = assets.Get<Core::StorageSettings>(Core::StorageSettings::AssetName);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // An asset kept in memory only has no file name: nothing of it is stored.
    if (stored[i]->FilePath().filename().empty()) continue;
    // The asset's own path belongs to the shared game; its file name is kept and looked up in the
    // run's folder instead.
    fs::path file = run / stored[i]->FilePath().filename();
    if (!fs::is_regular_file(file)) continue;
    std::string content = Read(file);
    Seed(out / "fuzz_stored_container", stored[i]->Name(), Byte(i) + content);
    // Uses the same password and tag settings with which the payload harness encrypts its input
    // again, so that harness must be given the plain payload.
    auto payload = Engine::Encryption::DecryptFile(
        {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()}, settings.password, settings.fcTag);
    Seed(out / "fuzz_stored_payload", stored[i]->Name(), Byte(i) + std::string(payload.begin(), payload.end()));
  }
  // A saved board of two toys, as a focus loss in a level writes it: count, then id and position each.
  std::string board(1, '\0');
  // Appends the four bytes in the machine's own byte order, as the coordinates below are.
  auto int32 = [&](std::int32_t v) { board.append(reinterpret_cast<const char*>(&v), 4); };
  auto text = [&](const std::string& s) {
    board += static_cast<char>(s.size());  // a short text's length prefix
    board += s;
  };
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i]->Name() != "ToyDataLogger") continue;
    // Replaces the placeholder with the choice byte. After it come 4 bytes of count and 18 for
    // each toy (a length byte, the 5 letters of Apple and three 4-byte coordinates), so the seed
    // is 1 + 4 + 2 * 18 = 41 bytes.
    board[0] = static_cast<char>(i);
    int32(2);
    for (float x : {0.5f, -1.25f}) {
      text("Apple");
      for (float coordinate : {x, 2.0f, 0.0f}) board.append(reinterpret_cast<const char*>(&coordinate), 4);
    }
    Seed(out / "fuzz_stored_payload", "SavedBoard", board);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds <data folder of a headless run> <out>\n");
    return 1;
  }
  fs::path run = argv[1], out = argv[2];
  CommandLines(out / "fuzz_command_line");
  LevelTables(out / "fuzz_level_tables");
  AuthoredAssets(out / "fuzz_authored_assets");
  // A named copy, because items() refers to the value it is called on and a temporary document
  // would be gone while the loop still ran.
  const auto drawings = Authored("render/SpriteDrawings.json")["drawings"];
  for (const auto& [name, drawing] : drawings.items()) {
    Seed(out / "fuzz_sprite_drawing", name, drawing.dump());
  }
  Seed(out / "fuzz_font", "DejaVuSans.ttf", Read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  HttpReplies(out / "fuzz_http_replies");
  DataFolder(run, out);
  return 0;
}
