#pragma once
// The one writer thread of the data folder, so that no frame waits for the
// disk. The main thread hands it a file's new content and goes on; the
// writer replaces the file crash-safely (FileStorage::ReplaceAtomically).
// - Only the newest content of a file waits: a second hand-off of a file not
//   yet taken replaces the first. Files are written in the order they were
//   first handed over since they were last taken.
// - The content is made on the writer (the stored assets' encryption), from
//   what the main thread captured when it handed the file over.
// - Durability points (the game's focus loss, pause and quit) wait until
//   everything handed over is written, at most DurabilityWait; then a warning
//   names what is still pending and the game goes on.
// - A failed write is reported on the main thread, as an error naming the
//   file, at the next frame's input phase or the next durability point; the
//   file keeps its previous content, and the next hand-off of it tries again.
// - Whatever the writer reports reaches the log from the main thread only.
// - Ending the game writes what is pending (bounded as a durability point);
//   Abandon stands in for a kill: nothing pending is written any more.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class Game;

class SaveWriter : public Object {
 public:
  static constexpr std::chrono::seconds DurabilityWait{2};

  struct PendingFile {
    std::string name;  // what the file holds, for messages
    std::filesystem::path target;
    std::filesystem::path scratch;
    std::function<Bytes()> content;  // runs on the writer
    bool durable = true;
  };

  explicit SaveWriter(Game& game);
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // The running game's writer.
  static SaveWriter& Current();

  void Hand(PendingFile file);
  // A durability point: waits, bounded, for everything handed over so far.
  void WaitUntilWritten();
  // Waits, without bound, until no write of `target` is pending or under way.
  void Settle(const std::filesystem::path& target);
  // Waits, without bound, until the writer has nothing left, then reports;
  // tests look at the disk after it.
  void WaitUntilIdle();
  // As if the process were killed now: what is pending is dropped, later
  // hand-offs are ignored; a write under way ends whole.
  void Abandon();

 private:
  struct Report {
    LogLevel level;
    std::string message;
  };

  struct Underway {
    std::string name;
    std::filesystem::path target;
  };

  void Run(std::stop_token stop);
  void Write(PendingFile& file);
  bool IsIdle() const { return pending.empty() && !writing; }
  void ReportOnMainThread();

  mutable std::mutex guard;
  std::condition_variable_any wake;  // work handed over
  std::condition_variable idle;      // a write ended
  std::vector<PendingFile> pending;  // in the order of first hand-off
  std::optional<Underway> writing;
  std::vector<Report> reports;
  bool abandoned = false;
  Connection inputPhase;
  std::jthread thread;  // last: it ends first, while the rest still stands
};

}  // namespace Vessik::Engine
