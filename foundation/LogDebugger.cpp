#include "foundation/LogDebugger.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/runtime/Application.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogType;

platform::DateTime LocalNow() { return platform::DateTime::FromUtcMsLocal(platform::Clock::NowUtcMs()); }

// The tag of a kind of message; plain messages and warnings are the ones the errors-only filter drops.
const char* Tag(LogType type) {
  switch (type) {
    case LogType::Error: return "[Error]";
    case LogType::Exception: return "[Exception]";
    case LogType::Assert: return "[Fatal]";
    case LogType::Warning: return "[Warning]";
    case LogType::Log: return "[Info]";
  }
  return "[Info]";
}

}  // namespace

bool LogDebugger::FileComparer::operator()(const Entry& a, const Entry& b) const {
  if (a.lastWrite != b.lastWrite) return a.lastWrite > b.lastWrite;
  return a.path.filename() > b.path.filename();
}

LogDebugger::~LogDebugger() {
  if (hookKey_ != 0) Log::RemoveHook(hookKey_);
}

std::string LogDebugger::LogDirectory() { return platform::Application::persistentDataPath() + kLogFolder; }

std::string LogDebugger::LogFilePath() const {
  if (_fileName.empty()) return {};
  return platform::Format("{0}/{1}", LogDirectory(), _fileName);
}

void LogDebugger::Init(bool isDebugMode) {
  CreateDir();
  // Before the hook: a failed clean-up is reported to the engine log, not to this run's file.
  DeleteOldLog();
  if (hookKey_ != 0) Log::RemoveHook(hookKey_);
  // Through the instance, never a captured pointer: the log may still run a hook list gathered before a
  // dispose removed this hook.
  hookKey_ = Log::AddHook([](const std::string& text, const std::string& stack, LogType type) {
    if (HasInstance()) Instance().LogHandler(text, stack, type);
  });
  _fileName = platform::Format("{0:yyyyMMddHHmmss}.txt", LocalNow());
  if (isDebugMode) Log::Info("gameMode is Global.GameMode.Debug");
  IsPrintStackTrace = isDebugMode;
  IsOpenLogPrint = true;
  IsOnlyPrintError = !isDebugMode;
  Log::Info("LogDebugger begin");
}

void LogDebugger::LogHandler(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (!IsOpenLogPrint) return;
  std::string time = platform::Format("{0:yyyy-MM-dd HH:mm:ss}", LocalNow());
  if (IsOnlyPrintError && (type == LogType::Log || type == LogType::Warning)) return;
  _logInformations.push_back({std::move(time), Tag(type), condition,
                              IsPrintStackTrace ? std::optional<std::string>(stackTrace) : std::nullopt});
  if (_logInformations.size() > kFlushLines) PrintLog();
}

void LogDebugger::CreateDir() {
  std::error_code error;
  const std::string dir = LogDirectory();
  if (!fs::exists(dir, error)) fs::create_directories(dir, error);
  if (error) Log::Error(platform::Format("LogDebugger: cannot create {0}: {1}", dir, error.message()));
}

void LogDebugger::DeleteOldLog() {
  const std::string dir = LogDirectory();
  std::error_code error;
  if (!fs::is_directory(dir, error)) return;
  try {
    // Only plain files take part: a folder inside the log folder is neither counted nor deleted.
    std::vector<FileComparer::Entry> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      files.push_back({entry.path(), entry.last_write_time()});
    }
    std::sort(files.begin(), files.end(), FileComparer());
    std::vector<fs::path> doomed;
    for (size_t i = kKeptFiles; i < files.size(); ++i) doomed.push_back(files[i].path);
    for (const auto& path : doomed) fs::remove(path);
  } catch (const std::exception& failure) {
    Log::Info(std::string("delete exception:") + failure.what());
  }
}

void LogDebugger::PrintLog() {
  if (_fileName.empty()) return;  // before Init there is no file to write to
  const std::string path = LogFilePath();
  _sb.clear();
  for (const auto& line : _logInformations) {
    _sb += line.type;
    _sb += line.time;
    _sb += '\n';
    _sb += line.message;
    _sb += '\n';
    if (IsPrintStackTrace) {
      _sb += line.stackTrace.value_or("");
      _sb += '\n';
    }
    _sb += '\n';
  }
  _logInformations.clear();
  std::string error;
  if (!platform::AppendToFile(path, _sb, &error)) Log::Info("PrintLog exception:" + error);
}

void LogDebugger::End() {
  Log::Info("LogDebugger end");
  PrintLog();
}

void LogDebugger::OnPause(bool state) {
  Log::Info(std::string("LogDebugger OnPause:") + (state ? "True" : "False"));
  PrintLog();
}

void LogDebugger::OnFocus(bool hasFocus) {
  Log::Info(std::string("LogDebugger OnFocus:") + (hasFocus ? "True" : "False"));
  PrintLog();
}

}  // namespace Vantor
