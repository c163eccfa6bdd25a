#include "platform/core/Log.h"
#include "platform/core/LogReads.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Vantor::platform {
namespace {

struct HookEntry {
  int32_t key;
  LogHook hook;
};

struct LogState {
  std::vector<HookEntry> hooks;
  int32_t nextKey = 1;
  bool errorsOnly = false;
  bool console = true;
  int32_t depth = 0;                         // a hook that logs must not recurse for ever
  std::vector<std::string>* held = nullptr;  // the innermost LogErrorHold's lines
};

// Never destroyed: singletons with static lifetimes log and take their hooks off in their destructors at exit,
// which may run after this function's statics would have gone.
LogState& state() {
  static LogState* instance = new LogState();
  return *instance;
}

bool IsErrorKind(LogType type) {
  return type == LogType::Error || type == LogType::Exception || type == LogType::Assert;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Info";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
  }
  return "Info";
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }
void Log::Assert(bool condition, std::string_view text) {
  if (!condition) Write(LogType::Assert, text);
}

bool Log::Reads(LogType type) {
  const LogState& s = state();
  if (s.errorsOnly && !IsErrorKind(type)) return false;
  if (s.depth > 4) return false;
  if (s.held != nullptr && IsErrorKind(type)) return true;
  return s.console || !s.hooks.empty();
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
  LogState& s = state();
  if (s.errorsOnly && !IsErrorKind(type)) return;
  if (s.depth > 4) return;
  if (s.held != nullptr && IsErrorKind(type)) {
    s.held->emplace_back(text);
    return;
  }
  // A line that neither the console nor a hook would read goes nowhere.
  if (!s.console && s.hooks.empty()) return;
  ++s.depth;
  std::string line(text);
  std::string stackText(stack);
  if (s.console) {
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                 line.c_str());
  }
  // A hook may add or remove hooks: run the list as it stood when the line arrived.
  std::vector<HookEntry> snapshot = s.hooks;
  for (auto& entry : snapshot) {
    try {
      entry.hook(line, stackText, type);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "[Exception] log hook failed: %s\n", error.what());
    }
  }
  --s.depth;
}

bool LogReads(LogType type) {
  const LogState& s = state();
  if (s.errorsOnly && !IsErrorKind(type)) return false;
  if (s.depth > 4) return false;
  if (s.held != nullptr && IsErrorKind(type)) return true;
  return s.console || !s.hooks.empty();
}

int32_t Log::AddHook(LogHook hook) {
  LogState& s = state();
  int32_t key = s.nextKey++;
  s.hooks.push_back({key, std::move(hook)});
  return key;
}

void Log::RemoveHook(int32_t key) {
  auto& hooks = state().hooks;
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [key](const HookEntry& e) { return e.key == key; }),
              hooks.end());
}

void Log::SetErrorsOnly(bool errorsOnly) { state().errorsOnly = errorsOnly; }
bool Log::ErrorsOnly() { return state().errorsOnly; }
void Log::SetConsoleEnabled(bool enabled) { state().console = enabled; }

LogErrorHold::LogErrorHold() : outer_(state().held) { state().held = &texts_; }

LogErrorHold::~LogErrorHold() { state().held = outer_; }

std::string LogErrorHold::Joined() const {
  std::string text;
  for (const std::string& line : texts_) text += (text.empty() ? "" : "; ") + line;
  return text;
}

void LogErrorHold::Release() {
  std::vector<std::string> lines = std::move(texts_);
  texts_.clear();
  state().held = outer_;
  for (const std::string& line : lines) Log::Error(line);
  state().held = &texts_;
}

LogCapture::LogCapture() {
  key_ = Log::AddHook([this](const std::string& text, const std::string&, LogType type) {
    entries_.push_back({type, text});
  });
}

LogCapture::~LogCapture() { Log::RemoveHook(key_); }

bool LogCapture::Contains(LogType type, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.type == type && e.text == text; });
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.text == text; });
}

size_t LogCapture::Count(LogType type) const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

std::vector<std::string> LogCapture::Texts(LogType type) const {
  std::vector<std::string> texts;
  for (const auto& e : entries_)
    if (e.type == type) texts.push_back(e.text);
  return texts;
}

}  // namespace Vantor::platform
