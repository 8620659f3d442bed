/*
 * Play looks at the screen, has the player choose an action, performs it through touches, keys,
 * frames or a relaunch, and then looks again to judge the step by the two looks. Trouble met while
 * acting is parked in pendingFailure, which Play reads straight after Perform. A focus loss or a
 * quit records in leftAt the board the game saved. A relaunch turns that record into
 * resumeToCheck, and the first look at an unblocked level then compares the resumed board with it.
 */
#include "bot/Run.h"

#include <filesystem>

#include "board/ToyHolder.h"
#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "bot/KnownStuck.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/SaveDataLogger.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Screen.h"
#include "platform/input/PlayerInput.h"
#include "platform/services/SandboxAdSettings.h"
#include "scenes/GameSetup.h"
#include "social/RateUs.h"

namespace Vessik::Testing::Bot {

namespace {
constexpr int FramesPerSecond = 60;
constexpr int RackSlots = 7;
constexpr double VideoSeconds = 1;  // every ad, so that a run spends its time playing
constexpr double LongestCountdown = 600;

template <typename T>
T& Asset(const char* name) {
  return Engine::Game::Current().Assets().Get<T>(name);
}

bool HasSavedBoard() { return Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData(); }

// Without a timer this is 0, which BoardCanBeSaved takes as too little time to save.
int SecondsLeft() {
  auto* timer = Levels::LevelTimeManager::Instance();
  return timer ? timer->LevelTime() : 0;
}

TestGameOptions OptionsFor(const RunSettings& settings) {
  TestGameOptions options;
  options.edition = settings.edition;
  options.seed = settings.seed;
  return options;
}

// Toys in the rack by kind, and the live toys by kind.
void CountToys(std::map<std::string, int>& inRack, std::map<std::string, int>& all) {
  // Empty entries and toys without a picker count in neither map. A toy in the rack counts in
  // both, so a kind's count in all is at least its count in inRack. The maps are added to, not
  // cleared, so callers pass them in empty.
  for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
    for (const auto& toy : toys) {
      auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
      if (!picker) continue;
      ++all[id];
      if (picker->isInSlot) ++inRack[id];
    }
  }
}
}  // namespace

// The later members read settings, not runSettings, which has been moved from by then. This needs
// settings to stay declared before harness, player and journal in the class.
Run::Run(RunSettings runSettings)
    : settings(std::move(runSettings)), harness(OptionsFor(settings)), player(settings.seed), journal(settings.seed) {
  StartApp();
}

// Runs again after each relaunch, so the screen size, the ad length and the state of both watchers
// are set anew for every start of the app.
void Run::StartApp() {
  Engine::Screen::State().SetSize(1080, 1920);
  Scenes::StartGame(harness.game());
  Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).showSeconds = VideoSeconds;
  if (KnownStuck::RoadSetAside("rated")) Asset<InAppReview::RateUs>("RateUs").SetIsAlreadyRateUs(true);
  invariants.Launched();
  wayOn.Launched();
}

std::string Run::Figures() const {
  static const std::map<Action::Kind, const char*> names = {
      {Action::Kind::TapToy, "toy taps"},           {Action::Kind::DragToy, "toy drags"},
      {Action::Kind::TapButton, "button taps"},
      {Action::Kind::BackKey, "back keys"},         {Action::Kind::Wait, "waits"},
      {Action::Kind::RunOutTheClock, "countdowns run out"}, {Action::Kind::LoseFocus, "focus losses"},
      {Action::Kind::KillInBackground, "kills"},    {Action::Kind::Quit, "quits"},
      {Action::Kind::PutThePhoneDown, "phone put down"}};
  std::string figures = std::to_string(levelsWon) + " levels won in " + std::to_string(step) + " steps";
  // Walks the names, not actionsTaken, so a kind that was not taken still shows, with 0.
  for (const auto& [kind, name] : names) {
    auto taken = actionsTaken.find(kind);
    figures += std::string(", ") + name + " " + std::to_string(taken == actionsTaken.end() ? 0 : taken->second);
  }
  return figures;
}

std::string Run::Play() {
  Screen screen = LookAtScreen();
  for (step = 0; levelsWon < settings.levels; ++step) {
    if (screen.inLevel) WaitForTheRack();
    Action action = player.Choose(screen);
    // Noted before the action is performed, so the report of a failure already holds the step that
    // caused it.
    journal.Note(step, screen.Summary(), action.Describe());
    // Zeroed after the wait for the rack, so the watch hears only of frames the action itself
    // played.
    framesPlayed = 0;
    ++actionsTaken[action.kind];
    Perform(action);
    if (!pendingFailure.empty()) return Fail(pendingFailure);

    Screen now = LookAtScreen();
    if (std::string broken = invariants.Check(screen, now, harness.logs()); !broken.empty()) return Fail(broken);
    // A win is exactly one level up between two looks, as from 4 to 5.
    if (now.level == screen.level + 1) {
      ++levelsWon;
      wayOn.LevelWon();
    }
    // After a relaunch other screens may come first, so the flag stays up over as many steps as it
    // takes to reach a level that is not blocked.
    if (resumeToCheck && now.inLevel && !now.blocked) {
      resumeToCheck = false;
      if (std::string broken = CheckResumedBoard(now); !broken.empty()) return Fail(broken);
    }
    // While a resume is still to be checked, leftAt is kept even if the saved board is gone, since
    // the check compares with it. Otherwise it lasts only as long as the save does.
    if (!resumeToCheck && !HasSavedBoard()) leftAt.reset();
    if (std::string stuck = wayOn.Watch(now, framesPlayed, action.kind == Action::Kind::RunOutTheClock); !stuck.empty()) {
      return Fail(stuck);
    }
    screen = std::move(now);
  }
  return {};
}

void Run::Frames(int frames) {
  harness.StepFrames(frames);
  framesPlayed += frames;
}

void Run::Perform(const Action& action) {
  switch (action.kind) {
    case Action::Kind::TapButton:
      // Set before the tap, so an ad that the button starts finds the choice already made.
      Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).videoWatchedToEnd =
          action.watchesToTheEnd;
      TapAt(action.point);
      Frames(12);
      break;
    case Action::Kind::TapToy:
      TapAt(action.point);
      Frames(6);
      break;
    case Action::Kind::DragToy:
      DragTo(action.point, action.target);
      Frames(30);  // it lands in the zone and goes to its slot, or is pushed back
      break;
    case Action::Kind::BackKey:
      PressBack();
      Frames(6);
      break;
    case Action::Kind::Wait:
      // The cast drops a part frame: 0.51 s is 30.6 frames, so 30 are played.
      Frames(static_cast<int>(action.seconds * FramesPerSecond));
      break;
    case Action::Kind::RunOutTheClock:
      RunOutTheClock();
      break;
    case Action::Kind::LoseFocus:
    case Action::Kind::PutThePhoneDown:
      LoseFocus();
      // The clock moves without Frames being called, so time away does not count as play.
      harness.MoveClock(action.seconds);
      harness.RegainFocus();
      Frames(2);
      break;
    case Action::Kind::KillInBackground:
      LoseFocus();
      harness.MoveClock(action.seconds);
      Relaunch(false);
      break;
    case Action::Kind::Quit:
      Relaunch(true);
      break;
  }
}

void Run::TapAt(glm::vec2 point) {
  auto& input = Engine::PlayerInput::State();
  // Press and release get a frame each, so the game steps once with the finger down.
  input.SetTouch(0, point);
  Frames(1);
  input.ReleaseTouch(0);
  Frames(1);
}

// A finger carries the toy over, rests a moment and lifts: a place, not a throw.
void Run::DragTo(glm::vec2 from, glm::vec2 to) {
  constexpr int MoveFrames = 20, RestFrames = 8;
  auto& input = Engine::PlayerInput::State();
  input.SetTouch(0, from);
  Frames(1);
  // Counting from 1 to MoveFrames ends exactly on the target: frame 10 is halfway, frame 20 is
  // there. The cast to float matters, as whole division would give 0 until the last frame.
  for (int frame = 1; frame <= MoveFrames; ++frame) {
    input.SetTouch(0, from + (to - from) * (static_cast<float>(frame) / MoveFrames));
    Frames(1);
  }
  Frames(RestFrames);
  input.ReleaseTouch(0);
  Frames(1);
}

void Run::PressBack() {
  auto& input = Engine::PlayerInput::State();
  input.SetKey(Engine::Key::Back, true);
  Frames(1);
  input.SetKey(Engine::Key::Back, false);
  Frames(1);
}

void Run::WaitForTheRack() {
  auto* holder = Tavolin::ToyHolder::Instance();
  // Gives up after 60 frames, one second, and does nothing without a holder.
  for (int frame = 0; holder && holder->IsAnyToyMoving() && frame < FramesPerSecond; ++frame) Frames(1);
}

// Before each second of play it checks whether the level has gone, the time is up or a popup is
// open, and any of these ends the wait without a failure. Only a countdown that outlasts all 600
// rounds is one.
void Run::RunOutTheClock() {
  for (int second = 0; second < LongestCountdown; ++second) {
    if (!Levels::GameplayManager::InstanceExists() || Levels::LevelTimeManager::IsTimeFinished()) return;
    if (!LookAtScreen().popups.empty()) return;  // something else came first
    Frames(FramesPerSecond);
  }
  pendingFailure = "the countdown did not run out in " + std::to_string(LongestCountdown) + " s";
}

bool Run::BoardCanBeSaved(const Screen& screen) const {
  // This test has to come before the pool is used: boardToys is 0 unless the look found a pool.
  if (!screen.inLevel || screen.blocked || screen.boardToys == 0 || screen.level < 2 || SecondsLeft() <= 1) return false;
  if (Toys::ToyPool::Instance()->IsPoolFinished()) return false;
  std::map<std::string, int> inRack, all;
  CountToys(inRack, all);
  bool merging = false;
  // Seven toys in the rack with three of one kind still pass; seven with at most two of each do
  // not.
  for (const auto& [id, count] : inRack) merging = merging || count >= 3;
  return screen.rackToys < RackSlots || merging;  // a full rack is lost; a rack about to merge is not full
}

Run::Board Run::BoardNow() const {
  Board board;
  board.level = LookAtScreen().level;
  board.secondsLeft = SecondsLeft();
  board.stars = Asset<Economy::Resource>("LevelStars").Amount();
  std::map<std::string, int> inRack;
  CountToys(inRack, board.kinds);
  for (const auto& [id, count] : inRack) {
    // The subtraction sits in the condition and runs only for three or more in the rack. With 9
    // live and 3 in the rack, 6 remain; with 3 and 3 the entry goes, so the map equals that of a
    // board without the kind.
    if (count >= 3 && (board.kinds[id] -= 3) == 0) board.kinds.erase(id);  // they merge, saved or not
  }
  return board;
}

void Run::NoteWhereTheBoardWasLeft(const Screen& screen, const char* when) {
  if (!screen.inLevel) return;  // a saved board from earlier stays as it was
  if (HasSavedBoard()) {
    leftAt = BoardNow();
    return;
  }
  leftAt.reset();
  // The same words are the key for CheckSkipped and part of the failure, so rewording them also
  // changes which check is skipped.
  std::string check = std::string(when) + (screen.rackToys >= RackSlots ? " as a kind completes in a full rack" : "");
  if (BoardCanBeSaved(screen) && !KnownStuck::CheckSkipped(check)) pendingFailure = "the board was not saved at " + check;
}

void Run::LoseFocus() {
  // Looked at before the focus goes, so whether a save was due is judged by the board the player
  // had.
  Screen screen = LookAtScreen();
  harness.LoseFocus();
  NoteWhereTheBoardWasLeft(screen, "a focus loss");
}

void Run::Relaunch(bool quit) {
  if (quit) {
    Screen screen = LookAtScreen();
    harness.game().Quit();
    if (!KnownStuck::CheckSkipped("a quit")) {
      NoteWhereTheBoardWasLeft(screen, "a quit");
    } else if (!HasSavedBoard()) {
      leftAt.reset();  // until a quit saves, what resumes is what an earlier focus loss saved, if it still stands
    }
  }
  harness.Kill();
  // Scanned between the kill and the launch, so files of the next start are not counted. An
  // earlier failure is kept, not overwritten.
  if (quit && pendingFailure.empty()) pendingFailure = CheckNoScratchFiles();
  harness.Launch();
  StartApp();
  resumeToCheck = leftAt.has_value();
}

// Compares level, toys, seconds and stars in that order and reports the first difference. A
// comparison uses up leftAt whatever its result.
std::string Run::CheckResumedBoard(const Screen& screen) {
  if (!leftAt || KnownStuck::CheckSkipped("the resumed board")) return {};
  Board now = BoardNow();
  const Board& was = *leftAt;
  std::string what;
  if (now.level != was.level || screen.level != was.level) {
    what = "level " + std::to_string(now.level) + " in place of " + std::to_string(was.level);
  } else if (now.kinds != was.kinds) {
    auto list = [](const std::map<std::string, int>& kinds) {
      std::string text;
      for (const auto& [id, count] : kinds) text += " " + id + "×" + std::to_string(count);
      return text;
    };
    what = "toys" + list(now.kinds) + " in place of" + list(was.kinds);
  } else {
    int extra = Asset<Economy::PowerUp>("ExtraTimePowerUp").IterationCount();
    // Up to 2 s may have run off, with or without the extra time added. With 100 s left and an
    // extra of 60, 98 to 100 and 158 to 160 pass, while 101 and 130 fail.
    bool seconds = (now.secondsLeft <= was.secondsLeft && now.secondsLeft >= was.secondsLeft - 2) ||
                   (now.secondsLeft <= was.secondsLeft + extra && now.secondsLeft >= was.secondsLeft + extra - 2);
    if (!seconds) {
      what = std::to_string(now.secondsLeft) + " s left in place of " + std::to_string(was.secondsLeft);
    } else if (now.stars < was.stars && !KnownStuck::CheckSkipped("the resumed stars")) {
      what = std::to_string(now.stars) + " stars in place of " + std::to_string(was.stars);
    }
  }
  leftAt.reset();
  return what.empty() ? what : "the resumed board is not the board the player left: " + what;
}

std::string Run::CheckNoScratchFiles() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(harness.dataFolder(), error)) {
    std::string name = entry.path().filename().string();
    // Folders are walked too, so one whose name starts with temp also counts.
    if (name.starts_with("temp") || name.ends_with(".part")) return "a scratch file is left after a clean exit: " + name;
  }
  return {};
}

}  // namespace Vessik::Testing::Bot
