#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantor::platform {

class Camera;
class Renderer;
struct RenderSlot;

/// The renderers and cameras that can draw: each joins while it is enabled on an active object and leaves
/// when it stops or goes, so that the render list never scans the scene. Order carries no meaning here;
/// the draw order is the sort's (ties by instance id, that is by age).
class RenderRegistry {
 public:
  static size_t rendererCount();
  /// A renderer with the render list's cache of its items; valid until the next join or leave.
  static RenderSlot& slotAt(size_t index);
  /// The cameras in the order they joined.
  static const std::vector<Camera*>& cameras();
  /// Grows whenever a renderer or camera joins or leaves.
  static uint64_t version();
  /// Grows whenever a sprite mask joins or leaves.
  static uint64_t maskVersion();

  static void Join(Renderer* renderer);
  static void Leave(Renderer* renderer);
  static void Join(Camera* camera);
  static void Leave(Camera* camera);
};

}  // namespace Vantor::platform
