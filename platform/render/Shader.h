#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor::platform {

class Texture;

/// A shader as the model knows it: its name. What it would draw is recorded, never run.
class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// The registered shader of that name, or null.
  static std::shared_ptr<const Shader> Find(std::string_view name);

  /// A texture every material reads under `name` (a screen buffer shared by all shaders); null clears it.
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  /// Null when never set.
  static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

 private:
  std::string name_;
};

/// The shaders the content ships, by name. The content document is JSON:
///
///     {"shaders": ["Custom/Shadow/ShadowDraw", "Custom/Shadow/ShadowBlur", ...]}
class ShaderRegistry {
 public:
  /// Replaces the registry with the document's shaders. A document without a shader list logs an error and
  /// leaves the registry as it was (false); an entry that is not a non-empty name is logged and skipped;
  /// a repeated name is kept once.
  static bool Load(const nlohmann::json& document, std::string_view context = "shaders");
  /// The same from a file; a missing or unreadable file logs an error and leaves the registry as it was.
  static bool LoadFile(const std::string& path);
  /// Adds one shader (kept once).
  static void Add(std::string name);
  /// Empties the registry.
  static void Reset();
  /// The names in the order registered.
  static std::vector<std::string> names();
};

}  // namespace Vantor::platform
