#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Vantor {

class GameAutoRun;
class GemManager;
class LevelManager;

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

/// Where a headless automatic run finds its levels and tables and writes its files.
struct HeadlessAutoPlayDef {
  /// The configuration tables ("content/tables").
  std::filesystem::path tablesDir;
  /// The packed levels "<n>.bytes".
  std::filesystem::path levelDir;
  /// The run's files: the test results, detail files, tuned levels.
  std::filesystem::path dataDir;
  /// The base of the runs' seeds; none takes the clock's seconds.
  std::optional<int32_t> seedBase;
};

/// The automatic player on a board without views or window: the tables, the levels, the special items and
/// obstacles registered, one engine stepped at 60 frames a second and one level controller, with the one
/// automatic player installed on it. The program and the benchmark drive their batches through it.
class HeadlessAutoPlay {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit HeadlessAutoPlay(const HeadlessAutoPlayDef& def);
  ~HeadlessAutoPlay();
  HeadlessAutoPlay(const HeadlessAutoPlay&) = delete;
  HeadlessAutoPlay& operator=(const HeadlessAutoPlay&) = delete;

  /// Whether the tables loaded.
  bool ready() const { return ready_; }
  GameAutoRun& player() { return *player_; }
  GemManager& manager() { return *manager_; }
  /// Frames until the started batch ends; false when `maxFrames` ran out first.
  bool RunToEnd(int64_t maxFrames);
  /// Before a further batch: the end of the last one is forgotten.
  void ClearFinished() { finished_ = false; }
  int64_t frames() const { return frames_; }

 private:
  std::unique_ptr<LevelManager> levels_;
  std::unique_ptr<platform::Engine> engine_;
  platform::SceneObject* board_ = nullptr;
  GemManager* manager_ = nullptr;
  GameAutoRun* player_ = nullptr;
  bool ready_ = false;
  bool finished_ = false;
  int64_t frames_ = 0;
};

}  // namespace Vantor
