/*
 * Looks shaders up by name and tracks whether loading is done, holding one callback until finish
 * runs it.
 */
#include "scene_effects/ShaderLabs.h"

#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Vantor {

std::shared_ptr<const platform::Shader> ShaderLabs::getShader(std::string_view name) {
  return platform::Shader::Find(name);
}

// Once loading is complete cb is dropped uncalled, so the caller must act on a true result itself.
// Before that, a later call replaces the waiting callback.
bool ShaderLabs::loadShaders(std::function<void()> cb) {
  if (!isComplete) _complete = std::move(cb);
  return isComplete;
}

void ShaderLabs::finish(const std::vector<const platform::Template*>& res, const std::string& info) {
  (void)info;
  isComplete = true;
  for (const platform::Template* loaded : res) {
    if (loaded == nullptr) continue;
    if (platform::SceneObject* made = loaded->Instantiate()) platform::DestroyImmediate(made);
  }
  if (_complete) {
    // Moved out first, so the callback can call Reset without destroying itself while it runs.
    std::function<void()> callback = std::move(_complete);
    _complete = nullptr;
    callback();
  }
}

void ShaderLabs::Reset() {
  _loadLocal = false;
  isComplete = false;
  _complete = nullptr;
  _shaders.clear();
}

}  // namespace Vantor
