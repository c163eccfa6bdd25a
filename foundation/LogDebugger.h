#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/core/Log.h"

namespace Vantor {

/// Copies the engine log into "<persistent data>/Log/<yyyyMMddHHmmss>.txt", one file per run, so a tester
/// can collect it afterwards. Lines wait in memory and go to the file at the 21st line, and whenever the
/// shell forwards a pause or resume (OnPause), a focus change (OnFocus) or the quit (End).
///
/// Outside development mode only errors, exceptions and asserts are kept, without stack traces.
/// The shell calls Init once, after the game mode is settled; foundation does not see the game's global
/// settings, so the shell passes whether the game mode is Debug.
class LogDebugger : public Singleton<LogDebugger> {
 public:
  static constexpr const char* kLogFolder = "/Log";
  static constexpr size_t kKeptFiles = 10;
  static constexpr size_t kFlushLines = 20;  // the line after this many is written out with them

  /// One buffered log line.
  struct LogData {
    std::string time;  // local "yyyy-MM-dd HH:mm:ss" of arrival
    std::string type;  // the tag, "[Error]" ...
    std::string message;
    std::optional<std::string> stackTrace;  // kept only while IsPrintStackTrace was on
  };

  /// Orders the entries of the log folder newest first: by last-write time, later first; entries written
  /// in the same instant by name, greater first (our names are start times, so a later run comes first).
  /// A strict weak order, so sorting is well defined whatever the folder holds.
  class FileComparer {
   public:
    struct Entry {
      std::filesystem::path path;
      std::filesystem::file_time_type lastWrite;
    };
    bool operator()(const Entry& a, const Entry& b) const;
  };

  /// Starts file logging: creates the folder, trims old files, hooks into the engine log and names this
  /// run's file. `isDebugMode`: the game mode is Debug (every line, with stack traces). A second call
  /// starts a new file and keeps one hook.
  void Init(bool isDebugMode);
  /// The receiver hooked into the engine log.
  void LogHandler(const std::string& condition, const std::string& stackTrace, platform::LogType type);
  void CreateDir();
  /// Keeps the ten newest files of the log folder and deletes the others; folders inside it are left alone.
  void DeleteOldLog();
  /// Appends the buffered lines to this run's file in one write and empties the buffer. A failed write
  /// loses those lines and is reported to the engine log.
  void PrintLog();
  /// At quit.
  void End();
  /// At pause (true) and resume (false).
  void OnPause(bool state);
  /// At focus gain (true) and loss (false).
  void OnFocus(bool hasFocus);

  /// "<persistent data>/Log".
  static std::string LogDirectory();
  /// This run's file ("" before Init).
  std::string LogFilePath() const;
  const std::string& fileName() const { return _fileName; }
  const std::vector<LogData>& bufferedLines() const { return _logInformations; }

  bool IsPrintStackTrace = false;
  bool IsOpenLogPrint = true;
  bool IsOnlyPrintError = true;

  /// Unhooks from the engine log (the instance lives for the run; tests dispose it).
  ~LogDebugger() override;

 protected:
  friend class Singleton<LogDebugger>;
  LogDebugger() = default;

 private:
  std::vector<LogData> _logInformations;
  std::string _sb;
  std::string _fileName;
  int32_t hookKey_ = 0;  // 0: not hooked
};

}  // namespace Vantor
