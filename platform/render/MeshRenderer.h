#pragma once

#include "platform/render/Renderer.h"

namespace Vantor::platform {

/// A renderer of a mesh that another component fills (the skeletal-animation views, line and effect meshes).
/// The model keeps only its sorting and material; the geometry comes with the component that owns it, so
/// the draw list has nothing of its own to draw for it.
class MeshRenderer : public Renderer {};

}  // namespace Vantor::platform
