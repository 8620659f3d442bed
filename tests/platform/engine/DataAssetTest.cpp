/*
 * Loads small JSON files from a temporary folder into typed assets and checks the resulting fields
 * and log messages. The fixture writes the files, and Start builds a game for one edition,
 * registers the types and a template, then loads everything, the edition's files being laid over
 * the common ones. An asset lists its fields in ReadFields, references are resolved by name, and
 * OnEnabled follows once all assets have been read. Faulty input is logged and leaves defaults or
 * common values in place, so most tests check both a value and a message. Anything that affects
 * loading has to be set up before Start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

// The target of most references here. Its default of 10 differs from the 500 in PiggyBank.json, so
// a test can tell a chest that was read from one that was not.
class Chest : public DataAsset {
 public:
  int target = 10;
  void ReadFields(AssetFields& fields) override { fields("target", target); }
};

class Amount : public DataAsset {
 public:
  int maxAmount = 0;
  float scale = 1;
  std::string label;
  std::vector<int> steps;
  ObjectRef<Chest> linkedChest;
  // Counts OnEnabled calls, to show that loading enables an asset exactly once.
  int enabledTimes = 0;
  // Records what the linked chest held at the moment of enabling: -1 means no link, 10 a chest not
  // yet read, 500 a chest already read from its file.
  int chestTargetAtEnable = -1;
  // Each call on fields binds one JSON key to one member and can be chained. The member's current
  // value is its default and stays when the key is absent or its value is refused.
  void ReadFields(AssetFields& fields) override {
    fields("maxAmount", maxAmount)("scale", scale)("label", label)("steps", steps)("linkedChest", linkedChest);
  }
  void OnEnabled() override {
    ++enabledTimes;
    chestTargetAtEnable = linkedChest ? linkedChest->target : -1;
  }
};

// The underlying type sets the accepted range: a signed 8-bit integer ends at 127, so 300 is
// refused, while 1 reads as Second.
enum class Kind : std::int8_t { First, Second };

// One field of every numeric kind, each with a default no case authors.
class Numbers : public DataAsset {
 public:
  std::int32_t count = 11;
  std::int64_t big = 12;
  std::uint64_t tag = 13;
  float scale = 14;
  Kind kind = Kind::Second;
  std::vector<std::int32_t> steps{15};
  void ReadFields(AssetFields& fields) override {
    fields("count", count)("big", big)("tag", tag)("scale", scale)("kind", kind)("steps", steps);
  }
};

// Records inside records and lists, naming assets and templates at every depth.
struct Reward {
  // Left empty when the key is missing or names no loaded asset.
  ObjectRef<Chest> chest;
  // Keeps the authored name even when no such template is defined, so Name() can answer while
  // Get() gives null.
  TemplateRef model;
  // Not an override: a record is a plain struct, and having a ReadFields of this shape is enough
  // for it to be nested in assets, lists and other records.
  void ReadFields(AssetFields& fields) { fields("chest", chest)("model", model); }
};

// Covers both kinds of list: records that hold references, and references directly.
struct LevelRow {
  int number = 0;
  std::vector<Reward> rewards;
  std::vector<ObjectRef<Chest>> chests;
  void ReadFields(AssetFields& fields) { fields("number", number)("rewards", rewards)("chests", chests); }
};

class LevelTable : public DataAsset {
 public:
  Reward firstReward;
  std::vector<LevelRow> rows;
  // A list of lists with rows of unequal length, to show that nesting does not depend on records.
  std::vector<std::vector<int>> grid;
  void ReadFields(AssetFields& fields) override { fields("firstReward", firstReward)("rows", rows)("grid", grid); }
};

// Creates missing parent folders first, since opening an ofstream in a folder that does not exist
// fails without throwing. The temporary stream closes at the end of the statement, so the file is
// complete when the function returns.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Writes the same set of files for every test, some of them deliberately faulty. Levels.json lies
// under common/ and is read by each Start, so its errors are in the log of every test that uses
// Start; such tests should look for a specific message rather than count all errors.
class DataAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lies in a subfolder, yet is known simply as Gold: the asset's name comes from the file name,
    // not the path.
    Write(assets / "common/economy/Gold.json",
          R"({"type": "Amount", "maxAmount": 1000, "scale": 2.5, "label": "gold", "steps": [1, 2], "linkedChest": "PiggyBank"})");
    Write(assets / "common/PiggyBank.json", R"({"type": "Chest", "target": 500})");
    // Has no type of its own and lies in a different subfolder from the common Gold.json. It is
    // matched by name and takes its type from there.
    Write(assets / "quorrel/Gold.json", R"({"maxAmount": 5000})");
    // Exists for this edition alone, with one value of the wrong kind and one key that Amount does
    // not have.
    Write(assets / "quorrel/Bad.json", R"({"type": "Amount", "maxAmount": "many", "colour": 3})");
    // Cut off in the middle of the object, so it cannot be parsed and yields no asset.
    Write(assets / "common/Broken.json", R"({"type": )");
    // Mixes good and faulty entries: Ghost and Nobody name nothing, the second row has a wrong
    // kind of number and an unknown key, and the third row is not an object at all.
    Write(assets / "common/Levels.json", R"({"type": "LevelTable",
      "firstReward": {"chest": "PiggyBank", "model": "Star"},
      "rows": [
        {"number": 1, "rewards": [{"chest": "PiggyBank"}, {"model": "Ghost"}], "chests": ["PiggyBank", "Nobody"]},
        {"number": "two", "colour": 3},
        7
      ],
      "grid": [[1, 2], [3]]})");
  }
  // The harness is a local of the test body and is gone by now, so no game is still using the
  // folder.
  void TearDown() override { std::filesystem::remove_all(assets); }

  // Builds a game for the given edition and loads its assets. No file is written for tavolin, so
  // it shows the common files alone, while quorrel adds its overrides. Loading has finished on
  // return, and its messages are already in the harness's logs.
  std::unique_ptr<Testing::TestGame> Start(const std::string& edition) {
    Testing::TestGameOptions options;
    options.edition = edition;
    options.assetsFolder = assets;
    // Copies requireAssets at this moment; a test that sets it after calling Start would have no
    // effect.
    options.registerAssetTypes = [require = requireAssets](AssetDatabase& db) {
      db.RegisterType<Amount>("Amount");
      db.RegisterType<Chest>("Chest");
      db.RegisterType<Numbers>("Numbers");
      db.RegisterType<LevelTable>("LevelTable");
      // An empty std::function throws when called, and most tests leave it empty.
      if (require) require(db);
    };
    // Defines Star but not Ghost, so the table has one template reference that resolves and one
    // that does not.
    options.defineTemplates = [](TemplateLibrary& library) {
      library.Define("Star", [](SceneObject& star) { star.SetTag("Star"); });
    };
    auto harness = std::make_unique<Testing::TestGame>(options);
    harness->game().LoadAssets();
    return harness;
  }

  std::filesystem::path assets = Testing::MakeTempFolder("vessik-assets");
  // Set by a test before Start to declare assets the game cannot do without.
  std::function<void(AssetDatabase&)> requireAssets;
};

// Get returns a reference and throws when the asset is missing, while Find returns null, which
// suits the comparison with linkedChest.
TEST_F(DataAssetTest, AuthoredValuesAreReadByFieldNameWithReferencesByAssetName) {
  auto harness = Start("tavolin");
  auto& gold = harness->game().Assets().Get<Amount>("Gold");
  EXPECT_EQ(gold.maxAmount, 1000);
  EXPECT_FLOAT_EQ(gold.scale, 2.5f);
  EXPECT_EQ(gold.label, "gold");
  EXPECT_EQ(gold.steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(gold.linkedChest.Get(), harness->game().Assets().Find<Chest>("PiggyBank"));
  // Every asset has read its fields before any is enabled.
  EXPECT_EQ(gold.chestTargetAtEnable, 500);
  EXPECT_EQ(gold.enabledTimes, 1);
}

// maxAmount comes from the edition's file, while label, which that file does not mention, keeps
// its common value.
TEST_F(DataAssetTest, EditionFileOverridesTheCommonOneKeyByKey) {
  auto harness = Start("quorrel");
  auto& gold = harness->game().Assets().Get<Amount>("Gold");
  EXPECT_EQ(gold.maxAmount, 5000);
  EXPECT_EQ(gold.label, "gold");
}

// The wrong kind is an error and the unknown key just a warning. Neither costs the asset its
// place: Bad still loads with maxAmount at 0, whereas Broken, which has no readable object, is not
// found.
TEST_F(DataAssetTest, BadValuesAndFilesAreLoggedAndLeaveTheDefaults) {
  auto harness = Start("quorrel");
  auto& bad = harness->game().Assets().Get<Amount>("Bad");
  EXPECT_EQ(bad.maxAmount, 0);
  auto& logs = harness->logs();
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "field 'maxAmount' has a value of the wrong kind"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "'colour' is not a field of its type"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "is not a JSON object"));
  EXPECT_EQ(harness->game().Assets().Find<Amount>("Broken"), nullptr);
}

// Tries values at and beyond the limits of each numeric type. For the 32-bit integer, 2147483647
// and -2147483648 are read, while -2147483649 is refused. Whole numbers written as floats, such as
// 6.0, are accepted, but 5.9 is refused rather than cut to 5. One bad item refuses the whole list:
// {1, 1e10, 3} leaves steps at its default {15}, not at the two good items.
TEST_F(DataAssetTest, NumbersOutsideTheirFieldsRangeAreErrorsAndTheFieldKeepsItsDefault) {
  struct Case {
    const char* field;
    nlohmann::json value;
    const char* error;  // empty: the value is read
  };
  const Case cases[] = {
      {"count", 3'000'000'000LL, "is 3000000000, outside the range of a 32-bit integer"},
      {"count", -2'147'483'649LL, "is -2147483649, outside the range of a 32-bit integer"},
      {"count", 1e300, "is 1e+300, outside the range of a 32-bit integer"},
      {"count", 5.9, "is 5.9, not a whole number"},
      {"count", 2'147'483'647, ""},
      {"count", -2'147'483'648LL, ""},
      {"count", 6.0, ""},
      {"big", 9.3e18, "is 9.3e+18, outside the range of a 64-bit integer"},
      {"big", 9'223'372'036'854'775'807LL, ""},
      {"tag", 2.2e19, "is 2.2e+19, outside the range of an unsigned 64-bit integer"},
      {"tag", -1, "is -1, outside the range of an unsigned 64-bit integer"},
      {"tag", 18'446'744'073'709'551'615ULL, ""},
      {"scale", 1e300, "is 1e+300, outside the range of a 32-bit float"},
      {"scale", std::ldexp(-1.0, 127), ""},
      {"kind", 300, "is 300, outside the range of an 8-bit integer"},
      {"kind", 1, ""},
      {"steps", {1, 1e10, 3}, "item 1: is 10000000000.0, outside the range of a 32-bit integer"},
  };
  Testing::TestGame harness;
  // Made outside the database, so it holds the untouched defaults to compare with.
  const Numbers defaults;
  int number = 0;
  for (const auto& c : cases) {
    // A new name for each case, so that a message looked up below cannot have come from an earlier
    // one.
    std::string name = "Numbers" + std::to_string(number++);
    // The log keeps growing over the loop, so each case is judged by the increase.
    int errorsBefore = harness.logs().Count(LogLevel::Error);
    auto& asset = harness.game().Assets().Add<Numbers>(name, {{c.field, c.value}});
    // Turned into JSON so that a single lookup by field name serves members of different types.
    const nlohmann::json read = {{"count", asset.count}, {"big", asset.big},  {"tag", asset.tag},
                                 {"scale", asset.scale}, {"kind", asset.kind}, {"steps", asset.steps}};
    // A case with text must add exactly one error and leave the default; an empty text means no
    // new error and the authored value read back.
    if (*c.error) {
      EXPECT_EQ(harness.logs().Count(LogLevel::Error), errorsBefore + 1) << name;
      EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "Asset " + name + " (made in code): field '" + c.field + "' " +
                                                              c.error + "; it keeps its default"))
          << name;
      EXPECT_EQ(read[c.field], (nlohmann::json{{"count", defaults.count}, {"big", defaults.big}, {"tag", defaults.tag},
                                              {"scale", defaults.scale}, {"kind", defaults.kind}, {"steps", defaults.steps}})[c.field])
          << name;
    } else {
      EXPECT_EQ(harness.logs().Count(LogLevel::Error), errorsBefore) << name;
      EXPECT_EQ(read[c.field], c.value) << name;
    }
  }
}

// Merging remembers the source of each key. count is authored only in common/ and is reported
// there, while the edition's 1e30 replaces the valid common value of big and is reported under its
// own path.
TEST_F(DataAssetTest, ErrorsNameTheFileThatAuthoredTheField) {
  Write(assets / "common/Numbers.json", R"({"type": "Numbers", "count": 5.5, "big": 1})");
  Write(assets / "quorrel/more/Numbers.json", R"({"big": 1e30})");
  auto harness = Start("quorrel");
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "Asset Numbers (common/Numbers.json): field 'count' is 5.5"));
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "Asset Numbers (quorrel/more/Numbers.json): field 'big' is 1e+30"));
}

// Without a readable type no class can be chosen, so the asset is skipped whole, and loading
// carries on with the others.
TEST_F(DataAssetTest, ATypeThatIsNotATextSkipsTheAssetAndTheRestLoad) {
  Write(assets / "common/Odd.json", R"({"type": 7, "maxAmount": 1})");
  auto harness = Start("tavolin");
  EXPECT_EQ(harness->game().Assets().Find<Amount>("Odd"), nullptr);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "Asset Odd (common/Odd.json): 'type' is not a text; it is skipped"));
  EXPECT_EQ(harness->game().Assets().Get<Amount>("Gold").maxAmount, 1000);
}

// The file is refused as a whole: its maxAmount of 7 is well formed but is not applied, and the
// common 1000 stands.
TEST_F(DataAssetTest, AnOverrideNestedTooDeeplyIsRefusedAndTheCommonValuesStand) {
  // Deep enough to exhaust the stack of code that recurses once per level, and still valid JSON
  // because the brackets balance.
  const int depth = 300'000;
  Write(assets / "quorrel/Gold.json",
        R"({"maxAmount": 7, "steps": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
  auto harness = Start("quorrel");
  EXPECT_EQ(harness->game().Assets().Get<Amount>("Gold").maxAmount, 1000);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "Asset file quorrel/Gold.json is nested deeper than"));
}

// Of the three required names, PiggyBank is fine, Lives has no file, and Gold exists but is an
// Amount, which makes two errors. Counting by the text "Required asset" leaves out the errors that
// Levels.json causes.
TEST_F(DataAssetTest, AMissingRequiredAssetIsAnErrorNamingItAndItsType) {
  requireAssets = [](AssetDatabase& db) {
    db.Require<Chest>("PiggyBank");
    db.Require<Chest>("Lives");
    db.Require<Chest>("Gold");
  };
  auto harness = Start("tavolin");
  auto& logs = harness->logs();
  EXPECT_EQ(logs.Count(LogLevel::Error, "Required asset"), 2);
  EXPECT_TRUE(logs.Contains(LogLevel::Error,
                            "Required asset Lives (Vessik::Engine::(anonymous namespace)::Chest) is missing (no usable Lives.json "
                            "under common/ or tavolin/)"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Required asset Gold is a Vessik::Engine::(anonymous namespace)::Amount, not a "
                                             "Vessik::Engine::(anonymous namespace)::Chest"));
}

TEST_F(DataAssetTest, AReferenceToAMissingAssetNamesTheReferredTypeReadably) {
  // Replaces the fixture's file before Start, leaving the link pointing at a name that no file
  // provides.
  Write(assets / "common/economy/Gold.json", R"({"type": "Amount", "linkedChest": "Nowhere"})");
  auto harness = Start("tavolin");
  const std::string chest = "Vessik::Engine::(anonymous namespace)::Chest";
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "Asset Gold: no asset 'Nowhere' of type " + chest));
  // Runs a call and returns the message of the std::logic_error it throws, or "none" if it throws
  // nothing. Any other exception passes through and fails the test.
  auto failureOf = [](const auto& use) {
    try {
      use();
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
    return std::string("none");
  };
  auto& gold = harness->game().Assets().Get<Amount>("Gold");
  // Gold itself loaded in spite of the bad link; the failure comes when the empty reference is
  // used.
  EXPECT_EQ(failureOf([&] { return gold.linkedChest->target; }), "empty or destroyed reference to " + chest);
  EXPECT_EQ(failureOf([&] { return harness->game().Assets().Get<Chest>("Nowhere").target; }),
            "no data asset named Nowhere of type " + chest);
}

TEST_F(DataAssetTest, ReferencesInsideRecordsAndListsResolveAtAnyDepth) {
  auto harness = Start("tavolin");
  auto& table = harness->game().Assets().Get<LevelTable>("Levels");
  Chest* piggy = harness->game().Assets().Find<Chest>("PiggyBank");
  EXPECT_EQ(table.firstReward.chest.Get(), piggy);
  // ASSERT stops the test here, because the next line would go through a null pointer. The size
  // checks below guard their indexing in the same way.
  ASSERT_NE(table.firstReward.model.Get(), nullptr);
  EXPECT_EQ(table.firstReward.model.Get()->Tag(), "Star");
  // Faulty rows still take up their places, so the indexes of later rows match the file. This
  // differs from a list of numbers, where one bad item refuses the whole list.
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].number, 1);
  ASSERT_EQ(table.rows[0].rewards.size(), 2u);
  EXPECT_EQ(table.rows[0].rewards[0].chest.Get(), piggy);
  EXPECT_EQ(table.rows[0].rewards[1].model.Name(), "Ghost");
  EXPECT_EQ(table.rows[0].rewards[1].model.Get(), nullptr);
  // The name Nobody finds no asset but still counts as an entry.
  ASSERT_EQ(table.rows[0].chests.size(), 2u);
  EXPECT_EQ(table.rows[0].chests[0].Get(), piggy);
  EXPECT_EQ(table.grid, (std::vector<std::vector<int>>{{1, 2}, {3}}));
}

TEST_F(DataAssetTest, FaultsInsideRecordsNameTheirPlace) {
  auto harness = Start("tavolin");
  auto& table = harness->game().Assets().Get<LevelTable>("Levels");
  // The text "two" was refused for this one field; the row itself remains.
  EXPECT_EQ(table.rows[1].number, 0);
  auto& logs = harness->logs();
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "no template named 'Ghost' is defined"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "no asset 'Nobody' of type"));
  // Messages give the path from the asset down to the field, with list indexes counted from zero,
  // so rows[1] is the second row.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "field 'rows[1].number' has a value of the wrong kind"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "'rows[1].colour' is not a field of its type"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "field 'rows[2]' has a value of the wrong kind (an object of fields"));
}

// No LoadAssets call is needed: the given JSON has replaced the default of 10 by the time Add
// returns.
TEST_F(DataAssetTest, AssetAddedInCodeIsReadAndEnabledAtOnce) {
  Testing::TestGame harness;
  auto& chest = harness.game().Assets().Add<Chest>("StarChest", {{"target", 30}});
  EXPECT_EQ(chest.Name(), "StarChest");
  EXPECT_EQ(chest.target, 30);
}

}  // namespace
}  // namespace Vessik::Engine
