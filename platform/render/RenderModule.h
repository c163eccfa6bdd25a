#pragma once

namespace Vantor::platform {

/// Registers the render model's components with the ComponentRegistry so that templates can build them by
/// type name: "Camera", "SpriteRenderer", "SpriteMask", "MeshRenderer", "TextMesh", "ParticleSystem",
/// "ParticleSystemRenderer", "BoxCollider2D". Call once at start; calling again is harmless.
void RegisterRenderComponents();

}  // namespace Vantor::platform
