#pragma once

// How this engine fails:
//  - Outside input (level files, tables, server answers, saved data, records) is checked before use.
//    A bad one is logged with a clear error and the operation returns its default (false, null, 0, "").
//  - Framework code throws ArgumentError with a message when a caller passes a bad argument.
//  - The engine calls every component hook inside one catch that logs the exception at the
//    exception level and goes on with the next hook: a fault in one piece never stops the frame.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The text a log type carries in log files: "Info", "Warning", "Error", "Exception", "Assert".
std::string_view LogTypeName(LogType type);

/// Called for every log line that passes the filter: text, stack text (may be empty) and kind.
using LogHook = std::function<void(const std::string& text, const std::string& stack, LogType type)>;

/// The engine log. Single-threaded like the rest of the engine.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(const std::exception& error);
  static void Exception(std::string_view text);
  static void Assert(bool condition, std::string_view text);
  static void Write(LogType type, std::string_view text, std::string_view stack = {});
  /// Whether a line of the type written now would reach anyone (the console, a hook or a hold): a caller may
  /// skip composing a text that would be dropped.
  static bool Reads(LogType type);

  /// Adds a "message received" hook; returns a key for RemoveHook. Hooks run in the order added.
  static int32_t AddHook(LogHook hook);
  static void RemoveHook(int32_t key);

  /// When on, only errors, exceptions and asserts are written; info and warnings are dropped.
  static void SetErrorsOnly(bool errorsOnly);
  static bool ErrorsOnly();

  /// Echo of every line to standard error (on by default; the test main turns it off).
  static void SetConsoleEnabled(bool enabled);
};

/// While it lives, the errors, exceptions and asserts logged are held here instead of written: for a caller
/// that reports a failure once, in one line, with the held texts as its reason. Holds nest.
class LogErrorHold {
 public:
  LogErrorHold();
  ~LogErrorHold();
  LogErrorHold(const LogErrorHold&) = delete;
  LogErrorHold& operator=(const LogErrorHold&) = delete;

  const std::vector<std::string>& texts() const { return texts_; }
  /// The held texts joined by "; ".
  std::string Joined() const;
  /// Writes the held texts as errors after all (to the enclosing hold, if any) and empties the hold.
  void Release();

 private:
  std::vector<std::string> texts_;
  std::vector<std::string>* outer_;
};

/// Records every log line while it lives; tests assert exact texts through it.
class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  bool Contains(LogType type, std::string_view text) const;
  bool Contains(std::string_view text) const;
  /// The number of lines of this type (any type when omitted).
  size_t Count(LogType type) const;
  std::vector<std::string> Texts(LogType type) const;
  void Clear() { entries_.clear(); }

 private:
  int32_t key_;
  std::vector<Entry> entries_;
};

}  // namespace Vantor::platform
