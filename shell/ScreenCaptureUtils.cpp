/*
 * Draws the engine's current draw list into an in-memory canvas of the screen's size and saves it
 * as a PNG. The deferred entry only registers an end-of-frame hook, which calls the immediate one
 * and drops its result, so `done` carries no word of success.
 */
#include "shell/ScreenCaptureUtils.h"

#include <memory>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/DrawList.h"
#include "platform/presenter/SoftwareCanvas.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"

namespace Vantor {

namespace pf = platform;

bool ScreenCaptureUtils::CaptureNow(const std::string& path, const std::string& textureFolder) {
  pf::SoftwareCanvas canvas(pf::Screen::width(), pf::Screen::height(), textureFolder);
  if (!canvas.ok()) {
    pf::Log::Error(pf::Format("screen capture to {0} failed: no picture could be made", path));
    return false;
  }
  pf::DrawList list;
  pf::BuildDrawList(list);
  canvas.Clear();
  canvas.Draw(list);
  return canvas.SavePng(path);
}

void ScreenCaptureUtils::ScreenCapture(const std::string& path, const std::string& textureFolder,
                                       std::function<void()> done) {
  pf::Engine* engine = pf::Engine::Current();
  if (engine == nullptr) {
    pf::Log::Error(pf::Format("screen capture to {0} failed: no engine runs", path));
    if (done) done();
    return;
  }
  // One end-of-frame pass, then the hook removes itself.
  auto key = std::make_shared<int32_t>(0);
  *key = engine->AddHook(pf::FramePhase::EndOfFrame, [engine, key, path, textureFolder, done = std::move(done)] {
    // Read through the shared pointer: the hook's key exists only once AddHook has returned, after
    // this lambda copied its captures.
    engine->RemoveHook(*key);
    CaptureNow(path, textureFolder);
    if (done) done();
  });
}

}  // namespace Vantor
