/*
 * Builds tagged log lines in one record held by the running game. Init cuts the class and method
 * out of the caller's signature, resets the record and returns its address. The setters return the
 * record so that calls chain, and Log turns keys and contents into lines that go out through
 * Write, which picks the marker and the log level.
 */
#include "foundation/LogHelper.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace Vessik::Core {

namespace {
// The separator goes before each part but the first: "a" and "b" with " # " give "a # b", and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? separator : "") + parts[i];
  return joined;
}
}  // namespace

LogHelper::SharedState& LogHelper::Shared() { return Engine::Game::Current().Module<SharedState>(); }

// Traced for "void A::B::C(int)": the cut at "(" leaves "void A::B::C", the cut after the last
// space "A::B::C", and the last "::" splits off "C"; of the owner "A::B" only "B" is kept. A bare
// name such as "Run" gives an empty class.
std::pair<std::string, std::string> LogHelper::CallerNames(std::string_view signature) {
  auto open = signature.find('(');
  std::string_view name = signature.substr(0, open);
  if (auto space = name.rfind(' '); space != std::string_view::npos) name = name.substr(space + 1);
  auto last = name.rfind("::");
  if (last == std::string_view::npos) return {"", std::string(name)};
  std::string_view method = name.substr(last + 2);
  std::string_view owner = name.substr(0, last);
  if (auto previous = owner.rfind("::"); previous != std::string_view::npos) owner = owner.substr(previous + 2);
  return {std::string(owner), std::string(method)};
}

LogHelper::CustomLog* LogHelper::Init(std::string preface, const char* caller) {
  SharedState& shared = Shared();
  if (!shared.isActive) return nullptr;
  auto [className, tag] = CallerNames(caller);
  shared.customLog.Reset(std::move(className), std::move(tag), std::move(preface));
  return &shared.customLog;
}

void LogHelper::CustomLog::Reset(std::string className, std::string tag, std::string preface) {
  ClassName = std::move(className);
  Tag = std::move(tag);
  Preface = std::move(preface);
  // Cleared so that the last caller's keys and contents do not appear in the new line.
  Key.reset();
  Content.reset();
  LogType = LogTypes::INFO;
}

LogHelper::CustomLog& LogHelper::CustomLog::SetKey(std::vector<std::string> key) {
  Key = std::move(key);
  return *this;
}

LogHelper::CustomLog& LogHelper::CustomLog::SetContent(std::vector<std::string> content) {
  Content = std::move(content);
  return *this;
}

void LogHelper::CustomLog::Write(LogTypes level, const std::string& msg) const {
  // Indexed by the numeric value of LogTypes, so the order here must follow the enum.
  static constexpr const char* markers[] = {") => ", ") ==>> ", ") ===>>> "};
  std::string separator = !Preface.empty() && !msg.empty() ? " : " : "";
  std::string line = "(" + ClassName + "/" + Tag + markers[static_cast<int>(level)] + Preface + separator + msg;
  switch (level) {
    case LogTypes::INFO: Engine::Log::Info(line); break;
    case LogTypes::WARNING: Engine::Log::Warning(line); break;
    case LogTypes::ERROR: Engine::Log::Error(line); break;
  }
}

void LogHelper::CustomLog::Info(const std::string& msg) { Write(LogTypes::INFO, msg); }
void LogHelper::CustomLog::Warning(const std::string& msg) { Write(LogTypes::WARNING, msg); }
void LogHelper::CustomLog::Error(const std::string& msg) { Write(LogTypes::ERROR, msg); }

void LogHelper::CustomLog::Log(bool isSingleLine, LogTypes logType) {
  LogType = logType;
  const std::vector<std::string> content = Content.value_or(std::vector<std::string>{});
  if (Key) {
    // Contents never set count as empty, so keys alone also end here. Equal sizes keep (*Key)[i]
    // in range below.
    if (Key->size() != content.size()) {
      Warning("KEY index range and CONTENT index range are different!");
      return;
    }
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < content.size(); ++i) pairs.push_back((*Key)[i] + " -> " + content[i]);
    if (isSingleLine) {
      Write(logType, Join(pairs, " # "));
    } else {
      for (const auto& pair : pairs) Write(logType, pair);
    }
    return;
  }
  // With no contents the single-line form still writes one line, with the preface alone; the
  // indexed form writes none.
  if (isSingleLine) {
    Write(logType, Join(content, " # "));
    return;
  }
  for (std::size_t i = 0; i < content.size(); ++i) Write(logType, std::to_string(i) + " -> " + content[i]);
}

}  // namespace Vessik::Core
