#include "ProgramOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace Vantor {
namespace {

constexpr std::string_view kProgram = "vantor";
constexpr std::string_view kUsage =
    "usage: vantor [--help] [--headless] [--demo] [--frames N] [--data-dir DIR] [--level N] [--seed S] "
    "[--play-hints K]";
constexpr std::string_view kAbout =
    "vantor: the match-3 game. With a display it opens the level window: drag a gem onto a neighbour to swap\n"
    "them; at the end of the level a click or Enter plays it again and Escape quits. Without a display (or\n"
    "with --headless) it checks the built-in levels and plays the chosen level headless, printing its result.\n"
    "Closing the window, Ctrl+C and SIGTERM end it at any moment.";

/// One option: a flag when `value` is empty, otherwise it takes one value, which `take` reads and checks
/// (an empty answer accepts it, any other is the reason it is refused).
struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  std::function<std::string(const std::string&)> take;
};

/// A whole decimal number within [min, max] into `to`; the reason when the text is not one.
std::string ReadNumber(const std::string& text, int64_t min, int64_t max, int32_t& to) {
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || errno != 0 || end == text.c_str() || *end != '\0' || number < min || number > max)
    return "'" + text + "' is not a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  to = static_cast<int32_t>(number);
  return {};
}

std::vector<Option> Options(ProgramOptions& options) {
  constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
  return {
      {"--headless", "", "no window, even when a display exists",
       [&options](const std::string&) {
         options.headless = true;
         return std::string();
       }},
      {"--demo", "", "runs the drift demo first (an engine check)",
       [&options](const std::string&) {
         options.demo = true;
         return std::string();
       }},
      {"--frames", "N", "frames of the drift demo (default 60 headless, 180 in a window)",
       [&options](const std::string& text) {
         int32_t frames = 0;
         std::string error = ReadNumber(text, 0, kIntMax, frames);
         if (error.empty()) options.frames = frames;
         return error;
       }},
      {"--data-dir", "DIR", "moves the data folders under DIR, an existing folder",
       [&options](const std::string& text) {
         std::error_code error;
         if (text.empty() || !std::filesystem::is_directory(text, error)) return "'" + text + "' is not a folder";
         options.dataDir = text;
         return std::string();
       }},
      {"--level", "N", "the built-in level to play (default 1)",
       [&options](const std::string& text) { return ReadNumber(text, 1, 100000, options.level.level); }},
      {"--seed", "S", "fixes the level seed (default: the clock, as a played level)",
       [&options](const std::string& text) {
         int32_t seed = 0;
         std::string error = ReadNumber(text, kIntMin, kIntMax, seed);
         if (error.empty()) options.level.seed = seed;
         return error;
       }},
      {"--play-hints", "K", "headless: makes K moves, each the first hint of a fresh search",
       [&options](const std::string& text) { return ReadNumber(text, 0, 100000, options.level.playHints); }},
  };
}

void PrintHelp(const std::vector<Option>& table, std::ostream& out) {
  out << kAbout << "\n\n" << kUsage << "\n\noptions:\n";
  out << "  --help            prints this text\n";
  for (const Option& option : table) {
    std::string left = std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    left.resize(std::max<size_t>(left.size() + 1, 18), ' ');
    out << "  " << left << option.help << "\n";
  }
}

int Refuse(std::ostream& err, const std::string& message) {
  err << kProgram << ": " << message << "\n" << kUsage << "\n";
  return kBadCommandLine;
}

}  // namespace

std::optional<int> ParseProgramOptions(int argc, const char* const* argv, ProgramOptions& options, std::ostream& out,
                                       std::ostream& err) {
  const std::vector<Option> table = Options(options);
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i] != nullptr ? argv[i] : "";
    if (argument == "--help" || argument == "-h") {
      PrintHelp(table, out);
      return 0;
    }
    const size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const Option* option = nullptr;
    for (const Option& candidate : table)
      if (candidate.name == name) option = &candidate;
    if (option == nullptr) {
      if (argument.rfind("-", 0) == 0) return Refuse(err, "unknown option '" + name + "'");
      return Refuse(err, "unexpected argument '" + argument + "'");
    }
    std::string value;
    if (option->value.empty()) {
      if (equals != std::string::npos) return Refuse(err, name + " takes no value");
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc && argv[i + 1] != nullptr) {
      value = argv[++i];
    } else {
      return Refuse(err, name + " needs a value (" + std::string(option->value) + ")");
    }
    if (std::string reason = option->take(value); !reason.empty()) return Refuse(err, name + ": " + reason);
  }
  return std::nullopt;
}

}  // namespace Vantor
