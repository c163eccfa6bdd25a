#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// A window's enter or exit animation: over `duration` seconds of unscaled time it fades the CanvasGroup of
/// its object from `fromAlpha` to `toAlpha` and scales the object from `fromScale` to `toScale`, evenly.
/// The window that owns it starts it; a disabled one is skipped (its window shows or goes at once).
class WindowAnimation : public Component {
 public:
  static constexpr const char* kTypeName = "WindowAnimation";
  enum class Kind : int32_t { Enter = 0, Exit = 1 };

  Kind kind = Kind::Enter;
  float duration = 0.3f;
  float fromAlpha = 1.0f;
  float toAlpha = 1.0f;
  Vector3 fromScale = Vector3::one();
  Vector3 toScale = Vector3::one();

  /// Starts from the beginning; `whenDone` runs once at the end, or when the animation is stopped or goes.
  void Play(std::function<void()> whenDone);
  /// Ends a running animation where it stands; its callback runs.
  void Stop();
  bool isPlaying() const { return playing_; }

  void Serialize(FieldSet& fields) override;

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void Apply(float t);

  bool playing_ = false;
  float elapsed_ = 0.0f;
  std::function<void()> whenDone_;
};

}  // namespace Vantor::platform
