#pragma once
// Log lines tagged with the calling class and method:
//   "(" + class + "/" + method + marker + preface + " : " + message
// where the marker is ") => " (info), ") ==>> " (warning) or ") ===>>> " (error),
// and " : " stands only when both the preface and the message are non-empty.
// One shared line record per run: finish a line before the next Init.
#include <optional>
#include <string>
#include <vector>

// The calling function's signature. Clang 14 has no std::source_location; there
// only the function's bare name is known, so lines name no class.
#if __has_builtin(__builtin_source_location)
#include <source_location>
#define VESSIK_CALLER_SIGNATURE std::source_location::current().function_name()
#else
#define VESSIK_CALLER_SIGNATURE __builtin_FUNCTION()
#endif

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
  static CustomLog* Init(std::string preface, const char* caller = VESSIK_CALLER_SIGNATURE);

  // Class and method of a compiler function signature ("void A::B::C(int)" gives B and C).
  static std::pair<std::string, std::string> CallerNames(std::string_view signature);
};

}  // namespace Vessik::Core
