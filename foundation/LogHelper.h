#pragma once
// Log lines tagged with the calling class and method:
//   "(" + class + "/" + method + marker + preface + " : " + message
// where the marker is ") => " (info), ") ==>> " (warning) or ") ===>>> " (error),
// and " : " stands only when both the preface and the message are non-empty.
// One shared line record per run: finish a line before the next Init.
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace Vessik::Core {

class LogHelper {
 public:
  enum class LogTypes { INFO = 0, WARNING = 1, ERROR = 2 };

  class CustomLog {
   public:
    std::string ClassName;
    std::string Tag;
    std::string Preface;
    std::optional<std::vector<std::string>> Key;
    std::optional<std::vector<std::string>> Content;
    LogTypes LogType = LogTypes::INFO;

    CustomLog& SetKey(std::vector<std::string> key);
    CustomLog& SetContent(std::vector<std::string> content);
    // With keys: pairs "key -> content" (one line joined by " # ", or a line
    // each); without: contents joined by " # ", or "index -> content" lines.
    void Log(bool isSingleLine, LogTypes logType);
    bool IsNullContent() const { return !Content.has_value(); }
    bool IsNullKey() const { return !Key.has_value(); }
    void Reset(std::string className, std::string tag, std::string preface);
    void Info(const std::string& msg);
    void Warning(const std::string& msg);
    void Error(const std::string& msg);

   private:
    void Write(LogTypes level, const std::string& msg) const;
  };

  // The static state, kept by the running game so it ends with the run.
  struct SharedState {
    bool isActive = true;  // nothing in the game turns it off
    CustomLog customLog;   // the shared line
  };
  static SharedState& Shared();

  // The shared line, reset for the caller's class and method; null while inactive.
  static CustomLog* Init(std::string preface, std::source_location caller = std::source_location::current());

  // Class and method of a compiler function signature ("void A::B::C(int)" gives B and C).
  static std::pair<std::string, std::string> CallerNames(std::string_view signature);
};

}  // namespace Vessik::Core
