#pragma once

namespace Vantor {

class GemManager;

/// The automatic player as the level controller drives it. Installed by the automatic-play code with Set;
/// without one the level never steps an automatic player.
class IGameAutoRun {
 public:
  virtual ~IGameAutoRun() = default;
  /// Given the level controller when it starts.
  virtual void Init(GemManager& controller) = 0;
  /// One automatic step while the state is IsAutoRun.
  virtual void AutoRunUpdate(float dt) = 0;
  /// The speed-up ends: run rate and time scale back to 1.
  virtual void finish() = 0;

  /// Not owned: the installer keeps it alive until it installs null.
  static void Set(IGameAutoRun* autoRun) { instance_ = autoRun; }
  static IGameAutoRun* Get() { return instance_; }

 private:
  static inline IGameAutoRun* instance_ = nullptr;
};

}  // namespace Vantor
