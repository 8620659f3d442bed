#pragma once
// The engine log: three levels, an on/off switch and any number of sinks.
// Messages are written as given (rich-text tags included). Lines go to the
// current Game's logger; with no Game running they go to standard error.
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Vessik::Engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
  // A sink that answers true still receives lines while the log is switched off.
  virtual bool ReceivesWhileSwitchedOff() const { return false; }
};

class ConsoleSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

class FileSink : public LogSink {
 public:
  explicit FileSink(std::string path);
  void Write(LogLevel level, std::string_view message) override;

 private:
  std::string path;
};

// Keeps every line for tests, also while the game has switched its log off,
// so a test sees what the game would have said.
class CaptureSink : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };
  void Write(LogLevel level, std::string_view message) override;
  bool ReceivesWhileSwitchedOff() const override { return true; }

  const std::vector<Entry>& Entries() const { return entries; }
  int Count(LogLevel level, std::string_view containing = {}) const;
  bool Contains(LogLevel level, std::string_view containing) const { return Count(level, containing) > 0; }
  // Where the first line of any level holding `containing` stands among all lines, or -1.
  int LineOf(std::string_view containing) const;
  void Clear() { entries.clear(); }

 private:
  std::vector<Entry> entries;
};

class Logger {
 public:
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on) { enabled = on; }
  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const std::shared_ptr<LogSink>& sink);
  void Write(LogLevel level, std::string_view message);

 private:
  bool enabled = true;
  std::vector<std::shared_ptr<LogSink>> sinks;
};

struct Log {
  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  template <typename... A>
  static void Info(fmt::format_string<A...> format, A&&... args) {
    Info(std::string_view(fmt::format(format, std::forward<A>(args)...)));
  }
  template <typename... A>
  static void Warning(fmt::format_string<A...> format, A&&... args) {
    Warning(std::string_view(fmt::format(format, std::forward<A>(args)...)));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> format, A&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<A>(args)...)));
  }

  // The switch of the current game's log (the game turns it off at start).
  static bool IsEnabled();
  static void SetEnabled(bool on);
};

}  // namespace Vessik::Engine
