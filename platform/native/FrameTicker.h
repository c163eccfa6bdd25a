#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Engine.h"

namespace Vantor::platform {

/// Runs a function once a frame on whichever engine is live, for services that outlive engines (the native
/// stand-ins are process-wide, tests make an engine each). Ensure() installs the hook on the live engine
/// when it is not there yet; a later engine, even at the same address, gets its own. The hook goes when
/// the ticker goes or its engine does, whichever comes first.
class FrameTicker {
 public:
  FrameTicker(FramePhase phase, std::function<void()> tick) : phase_(phase), tick_(std::move(tick)) {}
  ~FrameTicker() { Stop(); }
  FrameTicker(const FrameTicker&) = delete;
  FrameTicker& operator=(const FrameTicker&) = delete;

  /// Installs on the live engine if needed; nothing without an engine.
  void Ensure() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) return;
    if (engine_ == engine && !token_.expired()) return;
    auto token = std::make_shared<int>(0);
    engine_ = engine;
    token_ = token;
    key_ = engine->AddHook(phase_, [token, tick = &tick_] { (*tick)(); });
  }
  /// Removes the hook from its engine when that engine still runs.
  void Stop() {
    if (!token_.expired() && engine_ == Engine::Current() && engine_ != nullptr) engine_->RemoveHook(key_);
    token_.reset();
    engine_ = nullptr;
    key_ = 0;
  }

 private:
  FramePhase phase_;
  std::function<void()> tick_;
  Engine* engine_ = nullptr;
  std::weak_ptr<int> token_;  // lives in the hook: expired once the engine dropped it
  int32_t key_ = 0;
};

}  // namespace Vantor::platform
