#pragma once

#include <cstdint>

#include "platform/presenter/DrawList.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

class InputState;

/// Brings the interface toolkit into the frame. At the Input phase, right after the touches are read, the
/// root canvases are fitted to the screen and the current event system sends this frame's pointer events;
/// whenever the frame's draw list is built, the canvases add their items (overlays above the world).
/// Make one per engine after the input hook; it removes itself when it goes. The input is owned by you and
/// must outlive it.
class InterfaceSystem {
 public:
  explicit InterfaceSystem(const InputState& input);
  ~InterfaceSystem();
  InterfaceSystem(const InterfaceSystem&) = delete;
  InterfaceSystem& operator=(const InterfaceSystem&) = delete;

  /// Fits every root canvas to its screen area (also done each frame).
  static void RefreshCanvases();
  /// The canvases' draw items for this frame, appended to `out` (also what the draw list gets).
  static void AppendDrawItems(DrawList& out);

 private:
  ScopedHook inputHook_;
  int32_t drawSource_ = 0;
};

/// Registers the interface components with the ComponentRegistry under their UiNames, so that templates can
/// build them. Calling again is harmless.
void RegisterInterfaceComponents();

}  // namespace Vantor::platform
