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

// The shop: its popup in the popups scenes and the pair board's interface, its page in the menus.
const Scenes ShopScenes = {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "popups", "popups_Tavolin_v2"};

// Where each component type of the game stands: the scenes of the table that
// hold it. Where a type's description names no scene, this is our choice.
const std::map<std::string, Scenes> Placement = {
    {"AdAnalytics", {"master"}},
    {"AdsManager", {"master"}},
    {"AppNameSetterForText", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"AudioListController", {"master"}},
    {"AvatarSelectionPopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"AvatarSelector", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"BannerAreaController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"BeatingAnimation", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"BackGroundImageBlurController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"BackGroundImageMoveController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"BottomRowButton", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"BottomRowButton_Tavolin_v2", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"BottomRowController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"BundlePopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ButtonWithJumpAnimation",
     {"gameUI", "loader", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "popups", "popups_Tavolin_v2",
      "tavolinGameUI"}},
    {"BuyFullLivesButtonController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"BuyPowerUpPopupController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ChestAmountController", {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "tavolinGameUI"}},
    {"ChestFillImageController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"ChestOpenPopupController", {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "tavolinGameUI"}},
    {"ChestOpener", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"ChestRewardClaimPopupController",
     {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "tavolinGameUI"}},
    {"ClaimMultipleStars", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimStarMultiplierBarManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimStarsButtonScale", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"CollectedStarTextController", {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "tavolinGameUI"}},
    {"ComboBarController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"ButtonWithJumpAnimation", {"gameUI", "loader", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"BuyPowerUpPopupController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimMultipleStars", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimStarMultiplierBarManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ClaimStarsButtonScale", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ComboBarController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"ComboManager", {"game"}},
    {"ConsentManager", {"master"}},
    {"CountryTitleController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"DisableTouchPanelController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"DynamicLinkReceiver", {"master"}},
    {"EventKeyController", {"master"}},
    {"ExtraTimeAnimCanvasController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"FailedReplayButtonController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"FreeGoldButtonNotificationController", ShopScenes},
    {"FreeGoldButtonTextController", ShopScenes},
    {"FreezeEffectController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"ExtraTimeAnimCanvasController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"FailedReplayButtonController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"FreezeEffectController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"GameDataBaseController", {"game"}},
    {"GameLoadingCanvasController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"GameZoneCreator", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"GameplayManager", {"game"}},
    {"GoldAddButtonController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"GoldAnimationController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"HatchAnimationController", {"gameHatch"}},
    {"HintButtonAnimationController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"HintEffectController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"HomeButton", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"InAppReviewManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"InternetChecker", {"master"}},
    {"ItemsRolling", {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "tavolinGameUI"}},
    {"HintButtonAnimationController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"HintEffectController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"InAppReviewManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"LeaderboardCard", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LeaderboardUIController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LeftButtonsController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LevelTextController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LevelTimeManager", {"game"}},
    {"LevelTimerController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"LifeAddButtonController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"LifeAddRemainingTimeTextController",
     {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "popups", "popups_Tavolin_v2"}},
    {"LevelTimerController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"LifeManager", {"master"}},
    {"LimitedTimeTextController", ShopScenes},
    {"LifeMenu", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"LifePopupGetFullLivesButtonTextController", {"gameUI", "popups", "popups_Tavolin_v2"}},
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
    {"NoAdsButtonController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"NoInternetPopupOpener", {"master"}},
    {"NewToysOpenedController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"NewToysPopupScaleController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"NotificationControllerAndroid", {"master"}},
    {"NotificationMarkAnimator", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"OfferButtonController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"OutOfBoxPopupButtonController", {"popups", "popups_Tavolin_v2"}},
    {"OutOfBoxShopController", {"popups", "popups_Tavolin_v2"}},
    {"OutOfBoxesPopupLayoutController", {"popups", "popups_Tavolin_v2"}},
    {"OutOfBoxesRewardedAdCountDownTimer", {"popups", "popups_Tavolin_v2"}},
    {"OutlineHint", {"gamePalomir", "gameTavolin"}},
    {"PageScroller", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"PairHintTavolinController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"PanelInternetController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"PauseButtonController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"PauseMenu", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PausePopupSettings", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiggyBankAnimation", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiggyBankAnimationController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiggyBankButtonController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"PiggyBankManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiggyBankShower", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"PickerWheel", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PickerWheelRewardController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PiecePrefabController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PlayerAvatarAmountTextController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"PlayerProfileManager", {"master"}},
    {"PopupController",
     {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"PopupGoldAnimationController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PopupManager", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PopupTitleAutoResizer",
     {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"PowerUpButtonController", {"gameUI", "palomirGameUI", "popups", "popups_Tavolin_v2", "tavolinGameUI"}},
    {"PowerUpChoicePopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"PowerUpPopupTitleController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ProgressiveGameInfoTextController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"PurchasedRewardController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"MatchEffectController", {"gameHatch"}},
    {"MergedToySpawner", {"gameHatch"}},
    {"NewHatchAnimationController", {"gameHatch"}},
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
    {"RateUsPopupController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"RemoteConfigInit", {"master"}},
    {"ResourceAmountTextController",
     {"gameUI", "mainMenuPalomir", "mainMenuTavolin", "palomirGameUI", "tavolinGameUI"}},
    {"ResourceTextController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"RewardController", {"master"}},
    {"RewardedAdCounter", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"SafeAreaCameraAdapter", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"SceneLoader", {"master"}},
    {"ScrollRectNested", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"SecondThoughtPopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"SettingsMenu", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"Shop", ShopScenes},
    {"ShopBundleItem", ShopScenes},
    {"ShopBundleItemExtended", ShopScenes},
    {"ShopBundleRewardController", ShopScenes},
    {"ShopContentController", ShopScenes},
    {"ShopGoldItem", ShopScenes},
    {"ShopInternetController", ShopScenes},
    {"ShopNoAdsItem", ShopScenes},
    {"SecondThoughtPopup", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ShowcaseController", {"toyShowcasePalomir", "toyShowcaseTavolin"}},
    {"ShowcaseRotator", {"toyShowcasePalomir", "toyShowcaseTavolin"}},
    {"ShredderBladeMover", {"gameHatch"}},
    {"ShredderGravityController", {"gameHatch"}},
    {"SocialShare", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"SpecialOfferButtonController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"SpinWheelPopupController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"StarAnimationController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"TabButton", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"TabGroup", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"TavolinEffectCotroller", {"gamePalomir", "gameTavolin"}},
    {"TavolinGameInfoController", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
    {"TavolinGrillScaler", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"TavolinInfoCardBarProgress", {"gameUI", "palomirGameUI", "tavolinGameUI"}},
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
    {"TopRowSafeAreaAdapter", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"TopRowContainerController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"TimeIsUpPopupButtonController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"TimeIsUpShopController", {"gameUI", "popups", "popups_Tavolin_v2"}},
    {"ToyAudioController", {"gamePalomir", "gameTavolin"}},
    {"ToyDestroyZone", {"gameHatch"}},
    {"ToyHolder", {"gamePalomir", "gameTavolin"}},
    {"ToyInSlotRotator", {"gamePalomir", "gameTavolin"}},
    {"ToyLevelController", {"game"}},
    {"ToyPlaceEffectController", {"gameHatch"}},
    {"ToyPool", {"game"}},
    {"ToyScaleDataController", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"ToyShredZone", {"gameHatch"}},
    {"ToySpawner", {"gameHatch", "gamePalomir", "gameTavolin"}},
    {"UIElementResizer", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"UnlimitedLivesAreaController", {"mainMenuPalomir", "mainMenuTavolin"}},
    {"UnlockHintAni", {"mainMenuPalomir", "mainMenuTavolin"}},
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
    {"ChildExistenceChecker", "on every merged-toy model, added when the model loads"},
    {"ToyPart", "on every piece of a merged-toy model, added when the model loads"},
    {"EffectLifetime", "on the shredder's effect templates of the run's template library"},
    {"UIAnimation", "the base of each scene's reward-flight manager"},
    {"ShopBundleItemBase", "the base of the two bundle cards"},
    {"SettingsSwitches", "the base of the settings popup's and the pause popup's switches"},
    {"GlobalSettings", "the master scene's scene loader applies the same start-up settings"},
    {"BottomUIPositionController",
     "the power-up row lies under the rack, in the band the rack's fit keeps free; raising it would lay it on the rack"},
    {"AdController", "copies two user-data values that nothing reads"},
    {"InterstitialAdTracker", "two countdowns that nothing reads"},
    {"IosNotification", "the other mobile platform's notifications, which this build does not have"},
    {"ReferralDatabase", "the invite button's referral database, whose every operation is empty"},
    {"BobbingAnimation", "a bob for any object: no object of the shipped scenes bobs"},
    {"OrientationController", "nothing listens to the device orientation: the game stays upright"},
    {"SafeArea", "no interface of the shipped scenes is fitted to the safe area by it"},
    {"ParticleAutoDestroy", "no particle effect of the shipped scenes removes its object by it"},
    {"TriggerDestroyer", "no animation or button of the shipped scenes asks an object to remove itself"},
    {"GameMechanicHelper", "a utility no road calls: its shrink and spin tasks stand in no scene"},
    {"ObjectPooler", "a utility no road calls: nothing of the game is pooled"},
    {"Deformable", "a utility no road calls: no shipped mesh dents"},
    {"CameraZoom", "a developer's camera control: the player never zooms or pans"},
    {"Bezier", "a utility no road calls: no flight follows its curves"},
    {"TakeSS", "a utility no road calls: it names screenshots and takes none"},
    {"MaterialChanger", "a utility no road calls: no model of the shipped scenes changes its texture"},
    {"ManualCrashReporter", "a debug aid: its buttons stand in the levelDebug scene of a --debug-tools run"},
    {"ATTSupport", "the other mobile platform's tracking prompt, which this build does not have: no members"},
    {"ControlToysComponent", "a debug aid: on the board's spawner in a --debug-tools run only"},
    {"GameZoneMinimizer", "a debug aid: on the board's spawner in a --debug-tools run only"},
    {"RandomObjectCreator", "a debug aid: in the levelDebug scene of a --debug-tools run only"},
    {"ToySpawnerTest", "a debug aid: in the levelDebug scene of a --debug-tools run only"},
    {"TestCustomGameVariableManager", "a debug aid: in the levelDebug scene of a --debug-tools run only"},
    {"TestSkillRank", "a debug aid: in the levelDebug scene of a --debug-tools run only"},
    {"TestRotationResetManager", "a debug aid: in the levelDebug scene of a --debug-tools run only"},
};

// Tasks of placed components that no road of the shipped scenes starts: unit
// tests show them, named here with the test and the reason.
const std::map<std::string, std::string> StartedByNoRoad = {
    {"SocialShare::Prize", "SocialShareTest: the prize of an accepted invite, which nothing reports yet"},
    {"SocialShare::GetRequest", "GetRequestTest: a GET whose outcome is only logged"},
};

// The game's own folders, and the folders whose types they may derive from.
const std::vector<std::string> GameFolders = {"foundation", "board", "level", "economy", "ui", "social"};
// Kept apart from the game's folders because its headers are read for their bases only. A game
// class may reach Component through an engine class, so the chain cannot be followed without these
// declarations, but the engine's own types are not held against the tables.
const std::string EngineFolder = "platform";

// The assets folder lies at the top of the source tree.
std::filesystem::path SourceRoot() { return std::filesystem::path(VESSIK_ASSETS_DIR).parent_path(); }

// A class declared in a header: its name, its bases' names without namespaces
// or template arguments, and the folder it lies in.
struct Declaration {
  // Plain names, in the same form as the keys of the declaration map, so that each can be looked
  // up there directly.
  std::vector<std::string> bases;
  // Tells engine types from game types once everything lies in one map.
  std::string folder;
  // A class template can be a link in a chain of bases, but it is not itself a type that stands in
  // a scene, so the scan leaves it out of its result.
  bool isTemplate = false;
};

// Reduces one entry of a base list to the bare class name. The template arguments must go before
// the namespace, because they can hold a "::" of their own. For example, "public
// Engine::Singleton<UI::Shop>" loses its access word, is cut to " Engine::Singleton" and ends as
// "Singleton"; with the two cuts swapped, the last "::" would be the one inside the brackets and
// the result "Shop>". White space is removed last, so line breaks inside a base list do no harm.
std::string PlainName(std::string name) {
  name = std::regex_replace(name, std::regex(R"(\b(public|protected|private|virtual)\b)"), "");
  // Without a '<' the find gives npos, and substr then keeps the whole name.
  name = name.substr(0, name.find('<'));
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return std::regex_replace(name, std::regex(R"(\s+)"), "");
}

// Splits a base list at the commas that separate bases and leaves those inside template arguments
// alone. For "public Base<A, B>, public Other" the first comma is met at depth 1 and kept, the
// second at depth 0, where "Base" is stored; "Other" follows after the loop.
std::vector<std::string> BaseNames(const std::string& list) {
  std::vector<std::string> names;
  std::string current;
  int depth = 0;
  for (char c : list) {
    // Adds 1 for an opening bracket, takes 1 away for a closing one and leaves the depth as it is
    // for other characters, so nested arguments are counted too.
    depth += c == '<' ? 1 : c == '>' ? -1 : 0;
    if (c == ',' && depth == 0) {
      names.push_back(PlainName(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // No comma follows the last base, so it is stored here. An empty list gives one empty name,
  // which matches no declaration.
  names.push_back(PlainName(current));
  return names;
}

// Every class with a base list in the headers of `folder`, by name.
void ReadDeclarations(const std::string& folder, std::map<std::string, Declaration>& declarations,
                      std::vector<std::string>& duplicates) {
  // Group 1 is the template head if there is one, group 2 the class name and group 3 the base list
  // up to the opening brace. A forward declaration or a class without bases has no colon after its
  // name and does not match. A match ends at the brace, so the search goes on inside the class
  // body and finds nested classes as well, under their own short names. The expression is static
  // because building it is costly and the function runs once for each folder.
  static const std::regex declaration(R"((template\s*<[^;{]*?>\s*)?\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{)");
  // A folder that does not exist makes the iterator throw, so a renamed folder fails the test
  // rather than silently dropping its types.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / folder)) {
    // Only headers count: a component class declared in a source file is unknown to the scan and
    // is not asked for in the tables.
    if (entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    // The whole file is held as one string because a declaration may span several lines. The regex
    // iterator points into this string, so it has to outlive the loop.
    const std::string source = text.str();
    for (std::sregex_iterator match(source.begin(), source.end(), declaration), end; match != end; ++match) {
      const std::string name = (*match)[2];
      // An enumeration's underlying type is no base.
      const auto at = static_cast<std::size_t>(match->position(0));
      // In "enum class Mood : char {" the match starts at "class", so the five characters before
      // it are compared with "enum ". The position counts from the start of the file, not from the
      // previous match. The test for at least 5 comes first because `at` is unsigned and would
      // wrap around when a class stands at the very start of a file.
      if (at >= 5 && source.compare(at - 5, 5, "enum ") == 0) continue;
      // The engine's folder is read first, so a game class that shares its name with an engine
      // class is reported here too, not only one declared twice in the game's folders. The names
      // carry no namespace, so two classes of different namespaces also collide.
      if (declarations.contains(name) && folder != EngineFolder) duplicates.push_back(name);
      // The braces fill Declaration in the order of its fields, so the two orders must change
      // together. A repeated name replaces the earlier declaration: the last one read is the one
      // the base search sees.
      declarations[name] = {BaseNames((*match)[3]), folder, (*match)[1].matched};
    }
  }
}

// Follows the base names through the map, depth first, until one of them is Component. The name is
// tested before the map is searched, so Component itself needs no entry, which matters because
// only classes with a base list are read.
bool DerivesFromComponent(const std::string& name, const std::map<std::string, Declaration>& declarations,
                          int depth = 0) {
  if (name == "Component") return true;
  auto found = declarations.find(name);
  // A base that was not read, such as one from the standard library, ends its branch. The depth
  // limit ends a loop of names, which the map could hold because its keys have no namespaces. A
  // chain that reaches Component at depth 21 still counts, since the name is tested first; any
  // other name at that depth gives false.
  if (found == declarations.end() || depth > 20) return false;
  for (const auto& base : found->second.bases) {
    // One base that leads to Component is enough, wherever it stands in the list, so a class may
    // name an interface first.
    if (DerivesFromComponent(base, declarations, depth + 1)) return true;
  }
  return false;
}

// The result of one scan of the headers. The names are kept in a set, so the tests go through them
// in alphabetical order and report failures in a steady order.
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
  // ReadDeclarations needs somewhere to put repeated names, but it records none for the engine's
  // folder, so this stays empty.
  std::vector<std::string> ignored;
  ReadDeclarations(EngineFolder, declarations, ignored);
  // Read after the engine, so where a name is shared the game's declaration is the one that stays
  // in the map.
  for (const auto& folder : GameFolders) ReadDeclarations(folder, declarations, types.duplicates);
  // Types are picked only once every folder has been read, because a base may lie in a folder that
  // comes later in the list than the class derived from it.
  for (const auto& [name, declaration] : declarations) {
    if (declaration.folder != EngineFolder && !declaration.isTemplate && DerivesFromComponent(name, declarations)) {
      types.names.insert(name);
    }
  }
  return types;
}

// Gives the class name without its namespaces, the form PlainName gives on the header side, so
// that the census and the scan can be compared by name. The component comes by reference, so
// typeid sees the object's actual class rather than Component. A name such as
// "Vessik::UI::PopupManager" has its last "::" at position 10 and is cut from position 12, leaving
// "PopupManager"; a name without "::" is returned whole.
std::string ShortTypeName(const Engine::Component& component) {
  std::string name = Engine::TypeName(typeid(component));
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Enters the components of this one object, not those of its children. The scenes are kept in a
// set, so ten components of one type in a scene leave a single entry, and so does the same scene
// built again in another edition. Engine components are entered too; they do no harm, because the
// tests look up the game's types only.
void ListComponents(const Engine::SceneObject& object, const std::string& scene,
                    std::map<std::string, Scenes>& census) {
  for (const auto& component : object.Components()) census[ShortTypeName(*component)].insert(scene);
}

// Enters an object and everything below it. It is needed for templates, which the scene hands out
// by their top object; the scene's own objects are already listed one by one.
void ListTree(const Engine::SceneObject& object, const std::string& scene, std::map<std::string, Scenes>& census) {
  ListComponents(object, scene, census);
  for (const Engine::Transform* child : object.transform().Children()) ListTree(child->Owner(), scene, census);
}

// Every component type each scene of the table holds as its builder leaves
// it (before anything wakes and moves itself elsewhere), its templates
// included, in each edition: type name -> scenes.
std::map<std::string, Scenes> TakeCensus() {
  // One census for all editions, so the result is their union: a type that stands in a scene in
  // just one edition still counts for that scene, and the table has to name it.
  std::map<std::string, Scenes> census;
  for (const char* edition : {"quorrel", "tavolin", "palomir"}) {
    Testing::TestGameOptions options;
    options.edition = edition;
    // A new game for each edition, built after the edition is chosen and destroyed at the end of
    // the round, so each edition starts with a game of its own.
    Testing::TestGame harness(options);
    auto& scenes = harness.game().Scenes();
    harness.game().LoadAssets();
    // A copy of the table, whose builders are replaced below before it is handed to the game.
    auto table = SceneTable();
    for (auto& definition : table) {
      // Wraps the scene's builder so that the listing runs as its last step. The original builder
      // is copied into the lambda before the assignment replaces it; if the lambda looked it up
      // through `definition` instead, it would find itself there and call itself without end. The
      // census is held by reference, which is sound because it is declared outside the loop and
      // outlives every harness.
      definition.build = [build = definition.build, &census](Engine::Scene& scene) {
        build(scene);
        for (const auto& object : scene.Objects()) ListComponents(*object, scene.Name(), census);
        for (const auto& made : scene.Templates()) {
          // A template slot may be null, and such a slot is passed over.
          if (made) ListTree(*made, scene.Name(), census);
        }
      };
    }
    scenes.SetTable(table);
    // Each alone: the two popups scenes each hold the one popup manager.
    for (int index = scenes.TableSize() - 1; index >= 0; --index) {
      // EXPECT and not ASSERT: the other scenes are still counted after one fails, and ASSERT
      // could not be used here anyway, because it returns without a value. A scene that does not
      // load may also show up later as types missing from their places.
      EXPECT_NE(scenes.Load(index), nullptr) << "scene " << index << " did not load in " << edition;
    }
  }
  return census;
}

// Writes a set of scenes for a failure message in the form the table uses, so it can be copied
// into `Placement`. The first name finds only the brace in the text, of size 1, and gets no comma
// before it. Two scenes give {"game", "gameUI"}, and an empty set gives {}.
std::string Listed(const Scenes& scenes) {
  std::string text = "{";
  for (const auto& scene : scenes) text += (text.size() > 1 ? ", \"" : "\"") + scene + "\"";
  return text + "}";
}

// Guards the scan itself. If the expression stopped matching, the scan would return few types or
// none, and the loop over the types in the next test would pass without checking them.
TEST(SceneCensusTest, TheScanFindsTheGamesComponentTypesOnceEach) {
  GameTypes types = ScanGameComponentTypes();
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(types.duplicates.empty()) << "declared twice: " << types.duplicates.front();
  // Direct, singleton and second-hand components alike; no data asset.
  for (const char* expected : {"Toy", "SceneLoader", "PopupController", "StarAnimationController"}) {
    // The four names reach Component in different ways, so each covers another part of the base
    // search.
    EXPECT_TRUE(types.names.contains(expected)) << expected;
  }
  // LevelProgress is a data asset, whose bases do not lead to Component. Singleton is a class
  // template and is left out for that reason.
  EXPECT_FALSE(types.names.contains("LevelProgress"));
  EXPECT_FALSE(types.names.contains("Singleton"));
}

// Holds two independent findings against each other: the component types the headers declare and
// the components the builders really place. The first loop takes each declared type and checks
// where it stands. The loops after it go the other way and check that each entry of the hand-kept
// tables still belongs to a declared type, so a renamed or deleted class cannot leave a stale line
// behind.
TEST(SceneCensusTest, EveryComponentTypeOfTheGameStandsWhereTheTableSays) {
  const std::set<std::string> types = ScanGameComponentTypes().names;
  const std::map<std::string, Scenes> census = TakeCensus();
  // A type that no scene holds has no entry in the census, so the search answers with an empty
  // set. The census is const, so operator[] could not be used.
  auto seenIn = [&](const std::string& type) {
    auto found = census.find(type);
    return found == census.end() ? Scenes{} : found->second;
  };
  for (const auto& type : types) {
    Scenes seen = seenIn(type);
    // Looked up before the table, so a type on both lists is judged here as one that no scene may
    // hold; the loop over `Placement` below reports the double entry.
    if (NotInAnyScene.contains(type)) {
      EXPECT_TRUE(seen.empty()) << type << " is on the list of types no scene holds, yet stands in " << Listed(seen);
      continue;
    }
    auto placed = Placement.find(type);
    if (placed == Placement.end()) {
      // Reports the type and goes on, so a single run names every type still missing from the
      // table. The message lists the scenes found, which is what the new line in the table needs.
      ADD_FAILURE() << type << " is not in the table; it stands in " << Listed(seen)
                    << (seen.empty() ? ": built, but the player never meets it" : "");
      continue;
    }
    // Gives a plain message for a type that has vanished from its scenes altogether. The
    // comparison below fails as well in that case.
    EXPECT_FALSE(seen.empty()) << type << " stands in no scene; the table places it in " << Listed(placed->second);
    // The sets must be equal, so a scene too many fails just as a scene too few does. ComboManager
    // is placed in {"game"}: if it also stood in "gameUI", the test would fail until the table
    // said so.
    EXPECT_EQ(seen, placed->second) << type << " stands in " << Listed(seen) << ", the table says "
                                    << Listed(placed->second);
  }
  for (const auto& [type, scenes] : Placement) {
    // Catches a line whose type has been renamed, deleted or no longer derives from Component. The
    // first loop cannot see it, since it goes through declared types only.
    EXPECT_TRUE(types.contains(type)) << "the table places " << type << ", which is no component type of the game";
    EXPECT_FALSE(NotInAnyScene.contains(type)) << type << " is both placed and on the list of types no scene holds";
  }
  for (const auto& [task, reason] : StartedByNoRoad) {
    // Takes the class from the front of the task's name: in "SocialShare::Prize" the "::" stands
    // at position 11, and the first 11 characters are "SocialShare". Only the class is checked, so
    // a renamed task has to be changed in the list by hand.
    EXPECT_TRUE(Placement.contains(task.substr(0, task.find("::")))) << task << " belongs to no placed component type";
  }
  for (const auto& [type, reason] : NotInAnyScene) {
    // The same check for stale names as for `Placement`. Without it, a type could be renamed and
    // its old line would stay here unnoticed.
    EXPECT_TRUE(types.contains(type)) << "the list names " << type << ", which is no component type of the game";
    // The reason is the only record of why a type may stand in no scene, so an entry without one
    // fails.
    EXPECT_FALSE(reason.empty()) << type << " needs its reason";
  }
}

}  // namespace
}  // namespace Vessik::Scenes
