#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Moves the renderer's "_Clip" from `from` to `to` over `time` seconds after each enabling, then runs the
/// finish action once.
class LoopClip : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kClip = "_Clip";

  /// Sets the ends and puts "_Clip" at `from` at once.
  void SetClipValue(float from, float to);
  /// Called once when the clip has run its time.
  void SetFinishAction(std::function<void()> action) { finishAction_ = std::move(action); }

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::Renderer> renderer;
  float from = 0.0f;
  float to = 0.0f;
  float time = 1.0f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float t_ = 0.0f;
  bool finished_ = false;
  std::function<void()> finishAction_;
};

}  // namespace Vantor
