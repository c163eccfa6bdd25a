#pragma once

// A silent level play: a built-in level started through the level controller with a fixed seed, no views,
// frames of 1/60 s, and each move the first hint of a fresh search once the board is idle, until the level is
// won or lost. The benchmarks time it; the tests record it (the board before every move, the pieces' state
// changes between moves) and compare the recording with a fixture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemManager;
class LevelManager;

namespace platform {
class Engine;
}

namespace bench {

/// Hears a play: the moves, the pieces' state changes and the frames they happen in.
class PlayListener {
 public:
  virtual ~PlayListener() = default;
  /// Before the move: the frame, the moved piece's cell and the cell it swipes to.
  virtual void OnMove(int32_t frame, platform::Vector2Int from, platform::Vector2Int to) = 0;
  /// A piece was made (for the board or as a refill).
  virtual void OnPieceMade(int32_t frame, int32_t instanceId, int32_t tiledId, platform::Vector2Int cell) = 0;
  /// A piece changed state; `position` is where it stands then.
  virtual void OnStateChange(int32_t frame, int32_t instanceId, int32_t previous, int32_t current,
                             platform::Vector2Int cell, platform::Vector3 position) = 0;
  /// The level ended (or the play gave up after its frame limit).
  virtual void OnEnd(int32_t frame, Const::GameState state, int32_t movesLeft) = 0;
};

struct SilentPlayResult {
  Const::GameState state = Const::GameState::InMenu;
  int32_t frames = 0;
  int32_t moves = 0;
  /// False when the board never became ready or the frame limit ended the play.
  bool finished = false;
};

/// Plays built-in levels silently. It loads the configuration tables and serves the built-in levels from the
/// content folder; one engine and one board object per play.
class SilentPlay {
 public:
  /// `contentDir` holds "tables/" and "levels/<n>.json".
  explicit SilentPlay(const std::filesystem::path& contentDir);
  ~SilentPlay();
  SilentPlay(const SilentPlay&) = delete;
  SilentPlay& operator=(const SilentPlay&) = delete;

  /// Whether the tables loaded.
  bool ready() const { return ready_; }

  /// One play of the level with the seed; `listener` (may be null) hears it.
  SilentPlayResult Play(int32_t level, int32_t seed, PlayListener* listener = nullptr, int32_t maxFrames = 20000);

 private:
  std::filesystem::path contentDir_;
  std::unique_ptr<LevelManager> levels_;
  bool ready_ = false;
};

/// Writes what it hears as lines of text: the board before every move (tile ids, top row first), the move,
/// and the count and a hash of the pieces' state changes and new pieces since the previous move. Pieces are
/// named by the order they first appear in the play, so a recording does not depend on what ran before.
class PlayRecorder : public PlayListener {
 public:
  explicit PlayRecorder(std::vector<std::string>& lines) : lines_(lines) {}

  void OnMove(int32_t frame, platform::Vector2Int from, platform::Vector2Int to) override;
  void OnPieceMade(int32_t frame, int32_t instanceId, int32_t tiledId, platform::Vector2Int cell) override;
  void OnStateChange(int32_t frame, int32_t instanceId, int32_t previous, int32_t current,
                     platform::Vector2Int cell, platform::Vector3 position) override;
  void OnEnd(int32_t frame, Const::GameState state, int32_t movesLeft) override;

 private:
  void Mix(std::initializer_list<int32_t> values);
  int32_t PieceNumber(int32_t instanceId);
  void FlushEvents();
  void WriteBoard();

  std::vector<std::string>& lines_;
  uint64_t hash_ = 1469598103934665603ull;
  int32_t events_ = 0;
  int32_t move_ = 0;
  std::unordered_map<int32_t, int32_t> pieces_;
};

}  // namespace bench
}  // namespace Vantor
