/*
 * Carries each line from the static Log calls to its outputs. Log::Write picks the current game's
 * Logger, which passes the line to its sinks, or a temporary ConsoleSink when no game runs.
 * Console sinks share one process-wide stream, while a capture sink keeps its own entries in order
 * of arrival.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

namespace {
// The console is a copy of the standard error taken as the program starts,
// so the game's lines still show while a library silences the standard
// error for a moment (the sound device's opening does, on its own thread).
std::FILE* Console() {
  static std::FILE* const console = [] {
    // Close-on-exec keeps the copy from leaking into programs this process starts.
    int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    std::FILE* stream = copy >= 0 ? ::fdopen(copy, "w") : nullptr;
    if (!stream) return stderr;
    // Line buffering pushes each line out at its newline, even when the output is not a terminal.
    std::setvbuf(stream, nullptr, _IOLBF, 0);
    return stream;
  }();
  return console;
}
// Forces the copy during static initialisation; otherwise the first line logged would make it,
// perhaps while the standard error is silenced.
[[maybe_unused]] std::FILE* const consoleAtStart = Console();
}  // namespace

void ConsoleSink::Write(LogLevel level, std::string_view message) {
  // The views need not end in a null character, so their lengths are passed as precisions.
  std::fprintf(Console(), "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
               static_cast<int>(message.size()), message.data());
}

FileSink::FileSink(std::string path) : path(std::move(path)) {}

void FileSink::Write(LogLevel level, std::string_view message) {
  // Opened in append mode and closed again for each line, so earlier content stays and nothing
  // waits in a buffer between calls.
  std::ofstream out(path, std::ios::app);
  out << '[' << LogLevelName(level) << "] " << message << '\n';
}

void CaptureSink::Write(LogLevel level, std::string_view message) { entries.push_back({level, std::string(message)}); }

int CaptureSink::Count(LogLevel level, std::string_view containing) const {
  // An empty `containing` is found in every message, so the default counts all lines of the level.
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
    return e.level == level && e.message.find(containing) != std::string::npos;
  }));
}

int CaptureSink::LineOf(std::string_view containing) const {
  auto found = std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.message.find(containing) != std::string::npos; });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void Logger::AddSink(std::shared_ptr<LogSink> sink) { sinks.push_back(std::move(sink)); }

void Logger::RemoveSink(const std::shared_ptr<LogSink>& sink) { std::erase(sinks, sink); }

void Logger::Write(LogLevel level, std::string_view message) {
  // Iterates over a copy, so a sink may add or remove sinks while it writes; the copied pointers
  // keep each one alive until the loop ends.
  for (const auto& sink : std::vector(sinks)) {
    if (enabled || sink->ReceivesWhileSwitchedOff()) sink->Write(level, message);
  }
}

void Log::Write(LogLevel level, std::string_view message) {
  if (Game::HasCurrent()) {
    Game::Current().Logs().Write(level, message);
  } else {
    ConsoleSink().Write(level, message);
  }
}

// Reads as on when no game runs, matching Write, which then goes straight to the console.
bool Log::IsEnabled() { return !Game::HasCurrent() || Game::Current().Logs().IsEnabled(); }

void Log::SetEnabled(bool on) {
  if (Game::HasCurrent()) Game::Current().Logs().SetEnabled(on);
}

}  // namespace Vessik::Engine
