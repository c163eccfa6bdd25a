#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LevelPlayDemo.h"

namespace Vantor {

/// What the game program's command line asks for. Every default is the plain run: a window when a display
/// exists, built-in level 1 seeded from the clock.
struct ProgramOptions {
  /// No window, even when a display exists.
  bool headless = false;
  /// The drift demo (an engine check: pieces drift down, one removed every ten frames) runs first.
  bool demo = false;
  /// Frames of the drift demo; none: 60 headless, 180 in a window.
  std::optional<int32_t> frames;
  /// The folder the data folders move under; it must exist.
  std::string dataDir;
  /// The level run: level, seed and (headless) hinted moves.
  LevelPlayOptions level;
  /// --level was given; without it the window plays the player's saved level (headless: level 1).
  bool levelGiven = false;
  /// Window: the pre-level boosters the level starts with (2 rocket, 3 bomb, 4 light sphere).
  std::vector<int32_t> boosters;
  /// Window: the butler gift level the level is played with; none keeps the player's own.
  std::optional<int32_t> butlerLevel;
  /// Window: items put in the player's bag when the city first shows (item id, count); kept with the player.
  std::vector<std::pair<int32_t, int32_t>> bag;
};

/// Reads the command line into `options` through the programs' shared parser. Returns the exit code to stop
/// with, or nothing when the program goes on: --help prints the options and gives 0; an unknown option, a
/// missing or malformed value or a data folder that does not exist prints one line naming it and the usage
/// to standard error and gives 2.
std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& options);

}  // namespace Vantor
