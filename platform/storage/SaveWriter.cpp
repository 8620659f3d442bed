/*
 * Moves file writes onto one background thread, fed by a queue under a single mutex. A file is
 * taken from the queue and marked as under way in one locked step, then written with the lock
 * released, so new work can be handed over meanwhile. Waiting calls are woken after each write and
 * check the queue and the mark again. Failures collect in a shared list that the input phase and
 * the waits for the whole queue empty into the log.
 */
#include "platform/storage/SaveWriter.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/Game.h"
#include "platform/storage/FileStorage.h"

namespace Vessik::Engine {

SaveWriter::SaveWriter(Game& game) {
  inputPhase = game.Phases().input.Subscribe(*this, [this] { ReportOnMainThread(); });
}

SaveWriter::~SaveWriter() {
  bool wasAbandoned;
  {
    std::lock_guard lock(guard);
    // Copied out so that the lock is released first: WaitUntilWritten locks the same mutex, which
    // is not recursive.
    wasAbandoned = abandoned;
  }
  if (!wasAbandoned) WaitUntilWritten();
  // The jthread asks the writer to stop and joins it: what is still pending
  // after the bound stays unwritten.
}

SaveWriter& SaveWriter::Current() { return Game::Current().Module<SaveWriter>(); }

void SaveWriter::Hand(PendingFile file) {
  {
    std::lock_guard lock(guard);
    if (abandoned) return;
    // With A and B waiting, a new A takes the old one's place ahead of B. A file already being
    // written is no longer in this list, so its newer content is queued and written afterwards.
    auto waiting = std::find_if(pending.begin(), pending.end(), [&](const auto& other) { return other.target == file.target; });
    if (waiting != pending.end()) {
      *waiting = std::move(file);
    } else {
      pending.push_back(std::move(file));
    }
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }
  wake.notify_one();
}

void SaveWriter::WaitUntilWritten() {
  std::vector<std::string> late;
  {
    std::unique_lock lock(guard);
    if (!idle.wait_for(lock, DurabilityWait, [&] { return IsIdle(); })) {
      if (writing) late.push_back(writing->name);
      for (const auto& file : pending) late.push_back(file.name);
    }
  }
  if (!late.empty()) {
    Log::Warning("Saving still goes on after {} s; the game goes on with these not yet written: {}",
                 DurabilityWait.count(), fmt::join(late, ", "));
  }
  ReportOnMainThread();
}

void SaveWriter::Settle(const std::filesystem::path& target) {
  std::unique_lock lock(guard);
  idle.wait(lock, [&] {
    bool waiting = std::any_of(pending.begin(), pending.end(), [&](const auto& file) { return file.target == target; });
    return !waiting && !(writing && writing->target == target);
  });
}

void SaveWriter::WaitUntilIdle() {
  {
    std::unique_lock lock(guard);
    idle.wait(lock, [&] { return IsIdle(); });
  }
  ReportOnMainThread();
}

void SaveWriter::Abandon() {
  std::lock_guard lock(guard);
  abandoned = true;
  pending.clear();
}

void SaveWriter::Run(std::stop_token stop) {
  std::unique_lock lock(guard);
  // After a stop request the wait still returns true while files are pending, so the stop is
  // tested separately; otherwise the whole backlog would be written before the thread ends.
  while (wake.wait(lock, stop, [&] { return !pending.empty(); }) && !stop.stop_requested()) {
    PendingFile file = std::move(pending.front());
    pending.erase(pending.begin());
    // Set under the same lock as the removal, so no waiter can find the file in neither place and
    // take it for written.
    writing = Underway{file.name, file.target};
    lock.unlock();
    Write(file);
    lock.lock();
    // Cleared only after Write has stored its report, so a waiter that finds the writer idle also
    // finds the failure to log.
    writing.reset();
    idle.notify_all();
  }
}

// On the writer, without the lock; reports go to the main thread.
void SaveWriter::Write(PendingFile& file) {
  std::string folderWarning;
  std::optional<Report> report;
  try {
    Bytes content = file.content();
    FileStorage::ReplaceAtomically(file.target, file.scratch, content, file.durable, &folderWarning);
    if (!folderWarning.empty()) report = Report{LogLevel::Warning, std::move(folderWarning)};
  } catch (const std::exception& failure) {
    report = Report{LogLevel::Error,
                    fmt::format("The saved file for: {} could not be written; the value stays in memory and the next save "
                                "tries again: {}",
                                file.name, failure.what())};
  }
  if (!report) return;
  std::lock_guard lock(guard);
  reports.push_back(std::move(*report));
}

void SaveWriter::ReportOnMainThread() {
  std::vector<Report> taken;
  {
    std::lock_guard lock(guard);
    // Swapped out so that the logging below runs without holding up the writer.
    taken.swap(reports);
  }
  for (const auto& report : taken) Log::Write(report.level, report.message);
}

}  // namespace Vessik::Engine
