#pragma once

// A test fixture that brings up the engine headless: a fake clock that moves with each stepped frame,
// a fresh scene graph, a private data root (removed afterwards), the default screen, and a log capture.
//
//     class MyTest : public Vantor::platform::SceneTest {};
//     TEST_F(MyTest, Spins) { auto* o = SceneObject::Create("a"); ...; Step(0.5f); EXPECT_...; }

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    static std::atomic<int> counter{0};
    dataRoot_ = (std::filesystem::temp_directory_path() /
                 ("vantor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                    .string();
    std::filesystem::remove_all(dataRoot_);
    Application::SetDataRoot(dataRoot_);
    Screen::Reset();
    engine_ = std::make_unique<Engine>();
  }
  ~SceneTest() override {
    engine_.reset();
    Application::SetDataRoot("");
    std::error_code ignored;
    std::filesystem::remove_all(dataRoot_, ignored);
  }

  /// Steps `frames` frames of `dt` seconds each; the fake clock moves along.
  void Step(float dt = 1.0f / 60.0f, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_.Advance(static_cast<int64_t>(std::llround(static_cast<double>(dt) * 1000.0)));
      engine_->Step(dt);
    }
  }

  Engine& engine() { return *engine_; }
  const std::string& dataRoot() const { return dataRoot_; }

  FakeClock clock_;
  LogCapture log_;
  std::string dataRoot_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace Vantor::platform
