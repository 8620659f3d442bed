// The census of the shipped scenes: every scene of the table, built in every
// edition, and the component types of the game's own code that it holds,
// held against where each type is meant to stand. A component type of the
// game folders that stands in no scene fails here, unless it is on the short
// list of types that no scene holds on purpose.
//
// Keeping it current: a new component placed in a scene gets a line in
// `Placement` (type name, then every scene that holds it, the templates of
// the scene included); a type that is made only at run time gets a line in
// `NotInAnyScene` with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"

namespace Vessik::Scenes {
namespace {

using Scenes = std::set<std::string>;

// Where each component type of the game stands: the scenes of the table that
// hold it. Where a type's description names no scene, this is our choice.
const std::map<std::string, Scenes> Placement = {
    {"AdAnalytics", {"master"}},
    {"AdsManager", {"master"}},
    {"ButtonWithJumpAnimation", {"gameUI", "loader", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"BuyPowerUpPopupController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimMultipleStars", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimStarMultiplierBarManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimStarsButtonScale", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ComboBarController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"ComboManager", {"game"}},
    {"CountryTitleController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"DisableTouchPanelController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"EventKeyController", {"master"}},
    {"ExtraTimeAnimCanvasController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"FailedReplayButtonController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"FreezeEffectController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"GameDataBaseController", {"game"}},
    {"GameLoadingCanvasController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"GameZoneCreator", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"GameplayManager", {"game"}},
    {"GoldAnimationController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"HintButtonAnimationController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"HintEffectController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"InAppReviewManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"LeaderboardCard", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LeaderboardUIController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LevelTimeManager", {"game"}},
    {"LevelTimerController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"LifeManager", {"master"}},
    {"Loader", {"loader"}},
    {"LoadingBarController", {"loadingSceneTavolin"}},
    {"LoadingSceneController", {"loadingScenePalomir", "loadingSceneTavolin"}},
    {"LoadingTextDotController", {"loadingScenePalomir", "loadingSceneTavolin"}},
    {"LocationHelper", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"MagnetAnimation", {"game"}},
    {"MagnetPowerUp", {"game"}},
    {"MainMenuManager", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"MascotAnimationController", {"palomirGameUI"}},
    {"MatchHint", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"Matcher", {"gameHatch"}},
    {"MatchObjects", {"gamePalomir", "gameTavolin"}},
    {"NewToysOpenedController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"NewToysPopupScaleController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"NotificationControllerAndroid", {"master"}},
    {"OutOfBoxPopupButtonController", {"popups", "popups_Tavolin_v2"}},
    {"OutOfBoxShopController", {"popups", "popups_Tavolin_v2"}},
    {"OutOfBoxesPopupLayoutController", {"popups", "popups_Tavolin_v2"}},
    {"OutOfBoxesRewardedAdCountDownTimer", {"popups", "popups_Tavolin_v2"}},
    {"OutlineHint", {"gamePalomir", "gameTavolin"}},
    {"PairHintTavolinController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"PauseButtonController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"PauseMenu", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiggyBankAnimation", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiggyBankAnimationController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PlayerProfileManager", {"master"}},
    {"PopupController", {"gameUI", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"PopupGoldAnimationController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PopupManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PowerUpButtonController", {"gameUI", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"PowerUpChoicePopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"Purchaser", {"master"}},
    {"RewardController", {"master"}},
    {"SafeAreaCameraAdapter", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"SceneLoader", {"master"}},
    {"SecondThoughtPopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ShowcaseController", {"toyShowcasePalomir", "toyShowcaseTavolin"}},
    {"ShowcaseRotator", {"toyShowcasePalomir", "toyShowcaseTavolin"}},
    {"SocialShare", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"StarAnimationController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"TavolinEffectCotroller", {"gamePalomir", "gameTavolin"}},
    {"TavolinGrillScaler", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"TavolinScaler", {"gamePalomir", "gameTavolin"}},
    {"TavolinTutorialImageController", {"palomirGameUI", "tavolinGameUI"}},
    {"TavolinZoneClear", {"gamePalomir", "gameTavolin"}},
    {"TeamDatabaseHandler", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"TeamLeaderboardManager", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"TimeController", {"master"}},
    {"TimeIsUpPopupButtonController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"TimeIsUpShopController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ToyAudioController", {"gamePalomir", "gameTavolin"}},
    {"ToyHolder", {"gamePalomir", "gameTavolin"}},
    {"ToyInSlotRotator", {"gamePalomir", "gameTavolin"}},
    {"ToyLevelController", {"game"}},
    {"ToyPool", {"game"}},
    {"ToyScaleDataController", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"ToySpawner", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"TutorialImageController", {"gameUI"}},
    {"UnlockToysLevelData", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"UserDatabaseHandler", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"UserLeaderboardManager", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"WellDoneCanvasController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
};

// Component types of the game that no scene holds, each with its reason.
const std::map<std::string, std::string> NotInAnyScene = {
    {"Toy", "on every toy model, added when the model loads"},
    {"ToyPicker", "on every toy model, added when the model loads"},
    {"ToyMovement", "on every toy model, added when the model loads"},
    {"NotifyOnDestroy", "added by the spawner to every toy it makes"},
    {"UIAnimation", "the base of each scene's reward-flight manager"},
    {"GlobalSettings", "the master scene's scene loader applies the same start-up settings"},
    {"BottomUIPositionController",
     "the power-up row lies under the rack, in the band the rack's fit keeps free; raising it would lay it on the rack"},
    {"AdController", "copies two user-data values that nothing reads"},
    {"InterstitialAdTracker", "two countdowns that nothing reads"},
    {"IosNotification", "the other mobile platform's notifications, which this build does not have"},
    {"ReferralDatabase", "the invite button's referral database, whose every operation is empty"},
    {"Shop", "the shop's free gold and gold video: the shop screens are not built yet"},
    {"InternetChecker", "the shop's connectivity check: the shop screens are not built yet"},
    {"FreeGoldButtonTextController", "the menu's free-gold button: the shop screens are not built yet"},
    {"FreeGoldButtonNotificationController", "the menu's free-gold button: the shop screens are not built yet"},
    {"BobbingAnimation", "a bob for any object: no object of the shipped scenes bobs"},
    {"OrientationController", "nothing listens to the device orientation: the game stays upright"},
    {"SafeArea", "no interface of the shipped scenes is fitted to the safe area by it"},
    {"ParticleAutoDestroy", "no particle effect of the shipped scenes removes its object by it"},
    {"TriggerDestroyer", "no animation or button of the shipped scenes asks an object to remove itself"},
};

// Tasks of placed components that no road of the shipped scenes starts: unit
// tests show them, named here with the test and the reason.
const std::map<std::string, std::string> StartedByNoRoad = {
    {"SocialShare::Prize", "SocialShareTest: the prize of an accepted invite, which nothing reports yet"},
    {"SocialShare::GetRequest", "GetRequestTest: a GET whose outcome is only logged"},
};

// The game's own folders, and the folders whose types they may derive from.
const std::vector<std::string> GameFolders = {"foundation", "board", "level", "economy", "ui", "social"};
const std::string EngineFolder = "platform";

// The assets folder lies at the top of the source tree.
std::filesystem::path SourceRoot() { return std::filesystem::path(VESSIK_ASSETS_DIR).parent_path(); }

// A class declared in a header: its name, its bases' names without namespaces
// or template arguments, and the folder it lies in.
struct Declaration {
  std::vector<std::string> bases;
  std::string folder;
  bool isTemplate = false;
};

std::string PlainName(std::string name) {
  name = std::regex_replace(name, std::regex(R"(\b(public|protected|private|virtual)\b)"), "");
  name = name.substr(0, name.find('<'));
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return std::regex_replace(name, std::regex(R"(\s+)"), "");
}

std::vector<std::string> BaseNames(const std::string& list) {
  std::vector<std::string> names;
  std::string current;
  int depth = 0;
  for (char c : list) {
    depth += c == '<' ? 1 : c == '>' ? -1 : 0;
    if (c == ',' && depth == 0) {
      names.push_back(PlainName(current));
      current.clear();
    } else {
      current += c;
    }
  }
  names.push_back(PlainName(current));
  return names;
}

// Every class with a base list in the headers of `folder`, by name.
void ReadDeclarations(const std::string& folder, std::map<std::string, Declaration>& declarations,
                      std::vector<std::string>& duplicates) {
  static const std::regex declaration(R"((template\s*<[^;{]*?>\s*)?\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{)");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / folder)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator match(source.begin(), source.end(), declaration), end; match != end; ++match) {
      const std::string name = (*match)[2];
      if (declarations.contains(name) && folder != EngineFolder) duplicates.push_back(name);
      declarations[name] = {BaseNames((*match)[3]), folder, (*match)[1].matched};
    }
  }
}

bool DerivesFromComponent(const std::string& name, const std::map<std::string, Declaration>& declarations,
                          int depth = 0) {
  if (name == "Component") return true;
  auto found = declarations.find(name);
  if (found == declarations.end() || depth > 20) return false;
  for (const auto& base : found->second.bases) {
    if (DerivesFromComponent(base, declarations, depth + 1)) return true;
  }
  return false;
}

struct GameTypes {
  std::set<std::string> names;
  std::vector<std::string> duplicates;  // one name declared twice in the game folders
};

// The component types the game folders declare: every class that derives,
// through any chain of bases, from the engine's Component (class templates
// are bases only).
GameTypes ScanGameComponentTypes() {
  std::map<std::string, Declaration> declarations;
  GameTypes types;
  std::vector<std::string> ignored;
  ReadDeclarations(EngineFolder, declarations, ignored);
  for (const auto& folder : GameFolders) ReadDeclarations(folder, declarations, types.duplicates);
  for (const auto& [name, declaration] : declarations) {
    if (declaration.folder != EngineFolder && !declaration.isTemplate && DerivesFromComponent(name, declarations)) {
      types.names.insert(name);
    }
  }
  return types;
}

std::string ShortTypeName(const Engine::Component& component) {
  std::string name = Engine::TypeName(typeid(component));
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void ListComponents(const Engine::SceneObject& object, const std::string& scene,
                    std::map<std::string, Scenes>& census) {
  for (const auto& component : object.Components()) census[ShortTypeName(*component)].insert(scene);
}

void ListTree(const Engine::SceneObject& object, const std::string& scene, std::map<std::string, Scenes>& census) {
  ListComponents(object, scene, census);
  for (const Engine::Transform* child : object.transform().Children()) ListTree(child->Owner(), scene, census);
}

// Every component type each scene of the table holds as its builder leaves
// it (before anything wakes and moves itself elsewhere), its templates
// included, in each edition: type name -> scenes.
std::map<std::string, Scenes> TakeCensus() {
  std::map<std::string, Scenes> census;
  for (const char* edition : {"quorrel", "tavolin", "palomir"}) {
    Testing::TestGameOptions options;
    options.edition = edition;
    Testing::TestGame harness(options);
    auto& scenes = harness.game().Scenes();
    harness.game().LoadAssets();
    auto table = SceneTable();
    for (auto& definition : table) {
      definition.build = [build = definition.build, &census](Engine::Scene& scene) {
        build(scene);
        for (const auto& object : scene.Objects()) ListComponents(*object, scene.Name(), census);
        for (const auto& made : scene.Templates()) {
          if (made) ListTree(*made, scene.Name(), census);
        }
      };
    }
    scenes.SetTable(table);
    // Each alone: the two popups scenes each hold the one popup manager.
    for (int index = scenes.TableSize() - 1; index >= 0; --index) {
      EXPECT_NE(scenes.Load(index), nullptr) << "scene " << index << " did not load in " << edition;
    }
  }
  return census;
}

std::string Listed(const Scenes& scenes) {
  std::string text = "{";
  for (const auto& scene : scenes) text += (text.size() > 1 ? ", \"" : "\"") + scene + "\"";
  return text + "}";
}

TEST(SceneCensusTest, TheScanFindsTheGamesComponentTypesOnceEach) {
  GameTypes types = ScanGameComponentTypes();
  EXPECT_TRUE(types.duplicates.empty()) << "declared twice: " << types.duplicates.front();
  // Direct, singleton and second-hand components alike; no data asset.
  for (const char* expected : {"Toy", "SceneLoader", "PopupController", "StarAnimationController"}) {
    EXPECT_TRUE(types.names.contains(expected)) << expected;
  }
  EXPECT_FALSE(types.names.contains("LevelProgress"));
  EXPECT_FALSE(types.names.contains("Singleton"));
}

TEST(SceneCensusTest, EveryComponentTypeOfTheGameStandsWhereTheTableSays) {
  const std::set<std::string> types = ScanGameComponentTypes().names;
  const std::map<std::string, Scenes> census = TakeCensus();
  auto seenIn = [&](const std::string& type) {
    auto found = census.find(type);
    return found == census.end() ? Scenes{} : found->second;
  };
  for (const auto& type : types) {
    Scenes seen = seenIn(type);
    if (NotInAnyScene.contains(type)) {
      EXPECT_TRUE(seen.empty()) << type << " is on the list of types no scene holds, yet stands in " << Listed(seen);
      continue;
    }
    auto placed = Placement.find(type);
    if (placed == Placement.end()) {
      ADD_FAILURE() << type << " is not in the table; it stands in " << Listed(seen)
                    << (seen.empty() ? ": built, but the player never meets it" : "");
      continue;
    }
    EXPECT_FALSE(seen.empty()) << type << " stands in no scene; the table places it in " << Listed(placed->second);
    EXPECT_EQ(seen, placed->second) << type << " stands in " << Listed(seen) << ", the table says "
                                    << Listed(placed->second);
  }
  for (const auto& [type, scenes] : Placement) {
    EXPECT_TRUE(types.contains(type)) << "the table places " << type << ", which is no component type of the game";
    EXPECT_FALSE(NotInAnyScene.contains(type)) << type << " is both placed and on the list of types no scene holds";
  }
  for (const auto& [task, reason] : StartedByNoRoad) {
    EXPECT_TRUE(Placement.contains(task.substr(0, task.find("::")))) << task << " belongs to no placed component type";
  }
  for (const auto& [type, reason] : NotInAnyScene) {
    EXPECT_TRUE(types.contains(type)) << "the list names " << type << ", which is no component type of the game";
    EXPECT_FALSE(reason.empty()) << type << " needs its reason";
  }
}

}  // namespace
}  // namespace Vessik::Scenes
