#pragma once

namespace Vantor::platform {
class ScriptRegistry;
}

namespace Vantor::platform::script_detail {

/// The platform's own script types, in every registry: Vector2, Vector3, Vector4, Vector2Int and Color as
/// values; Object (the root of engine objects); Messenger (Messenger.Default) with Subscription;
/// ServiceContainer.
void BindPlatformTypes(ScriptRegistry& registry);

}  // namespace Vantor::platform::script_detail
