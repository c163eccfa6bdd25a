#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Vantor {

/// The move-record player and recording switch as the level controller uses them. The quiet base records and
/// replays nothing (a replay then starts as an ordinary level); the move-record code replaces it.
class IBoardRecordPlayer {
 public:
  virtual ~IBoardRecordPlayer() = default;
  /// While on, the level step runs in the engine's fixed step.
  virtual bool isRecording() const { return false; }
  virtual void Reset() {}
  /// One replay step.
  virtual void UpdateFrame(float dt) { (void)dt; }
  /// Reads the move record file; its seed, or nothing when it cannot be read.
  virtual std::optional<int32_t> ReadFromFile(const std::filesystem::path& file) {
    (void)file;
    return std::nullopt;
  }
  /// A new level is played: the record starts with its seed and level.
  virtual void StartRecord(int32_t seed, int32_t level) { (void)seed, (void)level; }
};

}  // namespace Vantor
