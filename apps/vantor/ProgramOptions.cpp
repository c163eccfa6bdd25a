/*
 * Declares the program's options on a CLI11 parser, runs it and fills ProgramOptions. Options
 * whose default can stand in the field are bound straight to it, while those that must tell "not
 * given" from a value go through locals that are copied after the parse. Range and format checks
 * run inside the parser, so the code behind it handles only values that passed. The bag text goes
 * through BagEntry twice, once as a check and once to get its numbers.
 */
#include "ProgramOptions.h"

#include <charconv>
#include <limits>
#include <string>

#include "apps/cli/CommandLine.h"

namespace Vantor {
namespace {

/// Whole numbers from `min` to `max`; the help names the range in the option's text instead.
CLI::Validator Between(int32_t min, int32_t max) { return CLI::Range(min, max).description(""); }

/// "id:count" with a positive item id and a count of 1 to 999999; none for anything else.
std::optional<std::pair<int32_t, int32_t>> BagEntry(const std::string& text) {
  // Splits at the first colon, so in "5:2:1" the count parse stops at the second colon, short of
  // the end, and the entry is refused.
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  int32_t id = 0, count = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [idEnd, idError] = std::from_chars(begin, begin + colon, id);
  auto [countEnd, countError] = std::from_chars(begin + colon + 1, end, count);
  // from_chars stops at the first character that doesn't fit, so both end pointers must match too:
  // "12x:3" reads 12 but stops before the colon. An empty side or a number beyond int32_t gives an
  // error code.
  if (idError != std::errc() || idEnd != begin + colon || countError != std::errc() || countEnd != end)
    return std::nullopt;
  if (id <= 0 || count < 1 || count > 999999) return std::nullopt;
  return std::make_pair(id, count);
}

}  // namespace

std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& options) {
  CLI::App app(
      "The match-3 game. With a display it runs the game in a window: the start-up, the city, and the level\n"
      "the city's Play starts on the city's board (drag a gem onto a neighbour to swap them); the result\n"
      "window leads back to the city, K there opens the kingdom, Escape quits. Without a display (or\n"
      "with --headless) it checks the built-in levels and plays the chosen level headless, printing its result.\n"
      "Closing the window, Ctrl+C and SIGTERM end it at any moment.\n",
      "vantor");
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The parser keeps references to these locals and to the fields of options, so they must live
  // until ParseCommandLine returns.
  int32_t frames = 0;
  int32_t seed = 0;
  app.add_flag("--headless", options.headless, "no window, even when a display exists");
  app.add_flag("--demo", options.demo, "runs the drift demo first (an engine check)");
  CLI::Option* framesOption =
      app.add_option("--frames", frames, "frames of the drift demo, from 0 (default 60 headless, 180 in a window)")
          ->type_name("N")
          ->check(Between(0, kMax));
  app.add_option("--data-dir", options.dataDir, "moves the data folders under DIR, an existing folder")
      ->type_name("DIR")
      ->check(apps::kExistingFolder.description(""));
  CLI::Option* levelOption =
      app.add_option("--level", options.level.level,
                     "the built-in level to play, 1 to 100000 (default: in a window the player's saved level, "
                     "which the city's Play starts; headless 1)")
          ->type_name("N")
          ->check(Between(1, 100000));
  CLI::Option* seedOption =
      app.add_option("--seed", seed, "fixes the level seed (default: the clock, as a played level)")->type_name("S");
  CLI::Option* hintsOption =
      app.add_option("--play-hints", options.level.playHints,
                     "headless: makes K moves (up to 100000), each the first hint of a fresh search")
          ->type_name("K")
          ->check(Between(0, 100000));
  CLI::Option* recordOption = app.add_flag("--record", options.level.record,
                                           "headless: records the moves into {level}_record.bytes in the data folder");
  // The parser refuses --replay together with any of these three, whichever comes first on the
  // command line.
  app.add_flag("--replay", options.level.replay,
               "headless: replays the level's record file, checking every step, instead of playing hints")
      ->excludes(recordOption)
      ->excludes(hintsOption)
      ->excludes(seedOption);
  // The delimiter splits the text before the check, so "2,4" gives two boosters, each tested
  // against 2 to 4.
  app.add_option("--boosters", options.boosters,
                 "window: the level starts with these boosters, comma separated (2 rocket, 3 bomb, 4 light sphere)")
      ->type_name("B,..")
      ->delimiter(',')
      ->check(Between(2, 4));
  int32_t butlerLevel = 0;
  CLI::Option* butlerOption =
      app.add_option("--butler-level", butlerLevel,
                     "window: plays with butler gift level N, 0 to 99 (gifts from level 1; above 5 there are too "
                     "few gifts and none come)")
          ->type_name("N")
          ->check(Between(0, 99));
  std::vector<std::string> bag;
  app.add_option("--bag", bag,
                 "window: puts items in the player's bag when the city first shows, id:count comma separated "
                 "(1000001 rocket, 1000002 bomb, 1000003 light sphere, 1000021 coins; kept with the player)")
      ->type_name("ID:N,..")
      ->delimiter(',')
      ->check(CLI::Validator(
          [](std::string& entry) { return BagEntry(entry) ? std::string() : "not id:count (count 1 to 999999)"; }, ""));
  // Help or an error leaves here, before the locals are copied.
  if (auto stop = apps::ParseCommandLine(app, argc, argv)) return stop;
  // Each entry already passed the same BagEntry call in the --bag check, so the optional holds a
  // pair: "1000002:3" adds {1000002, 3}.
  for (const std::string& entry : bag) options.bag.push_back(*BagEntry(entry));
  // The count, not the value, shows that the option was given: --butler-level 0 sets level 0,
  // while leaving it out keeps none.
  if (butlerOption->count() > 0) options.butlerLevel = butlerLevel;
  if (framesOption->count() > 0) options.frames = frames;
  if (seedOption->count() > 0) options.level.seed = seed;
  // The level field holds 1 both by default and after --level 1; main needs this flag to pass the
  // city 0 when no level was named.
  options.levelGiven = levelOption->count() > 0;
  return std::nullopt;
}

}  // namespace Vantor
