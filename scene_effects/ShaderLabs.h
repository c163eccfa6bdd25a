#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

namespace platform {
class Shader;
class Template;
}  // namespace platform

/// The one place the program looks shaders up by name, and the word that the shader package has loaded.
class ShaderLabs {
 public:
  ShaderLabs() = delete;

  static inline bool _loadLocal = false;
  static inline bool isComplete = false;
  static inline std::function<void()> _complete;
  static inline std::map<std::string, std::shared_ptr<const platform::Shader>, std::less<>> _shaders;

  /// The registered shader of that name, or null.
  static std::shared_ptr<const platform::Shader> getShader(std::string_view name);
  /// Whether the package has loaded; until then `cb` (only the last one given) waits for it.
  static bool loadShaders(std::function<void()> cb);
  /// The package has loaded: each loaded template is made once and dropped at once (so that its shaders are
  /// prepared), then the waiting callback, if any, runs once.
  static void finish(const std::vector<const platform::Template*>& res, const std::string& info);
  /// Back to the start-up state (tests, a new run).
  static void Reset();
};

}  // namespace Vantor
