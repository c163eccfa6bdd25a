#pragma once

#include <functional>
#include <string>

namespace Vantor {

/// Screen captures to PNG files.
class ScreenCaptureUtils {
 public:
  ScreenCaptureUtils() = delete;

  /// At the end of the current frame, draws the frame's draw list over the whole screen (0, 0, screen width,
  /// screen height) into a picture and writes it to `path` through the atomic writer (its folder is made);
  /// then calls `done`, also when the capture failed (logged). Without a running engine, at once: logged,
  /// nothing written, `done` called.
  static void ScreenCapture(const std::string& path, const std::string& textureFolder, std::function<void()> done);
  /// The capture itself, now: false (logged) when it cannot be drawn or written.
  static bool CaptureNow(const std::string& path, const std::string& textureFolder);
};

}  // namespace Vantor
