#pragma once

namespace Vantor::platform {

class Engine;

/// Drives the web requests from the engine's frames: WebRequest::PollAll() runs at the Poll phase of every
/// frame, after the updates and just before coroutines resume, so a coroutine waiting on a request sees it
/// finish in the same frame. The program calls Install once after making its engine; installing twice on
/// one engine does nothing.
class NetHook {
 public:
  static void Install(Engine& engine);
  /// Whether the hook runs on this engine.
  static bool IsInstalled(const Engine& engine);
};

}  // namespace Vantor::platform
