#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector.h"
#include "platform/render/Texture.h"

namespace Vantor::platform {

/// A renderer's own material as a bag of named properties. Shader effects are recorded here, not drawn;
/// the presenter only reads the main colour and the main texture's offset and scale.
/// Properties keep the order they were first set in, so a dump of the bag is the same on every run.
class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }
  void set_shader(std::string shader) { shader_ = std::move(shader); }

  void SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
  /// 0 when the property was never set.
  float GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
  void SetInt(std::string_view name, int32_t value) { SetFloat(name, float(value)); }
  int32_t GetInt(std::string_view name) const { return int32_t(GetFloat(name)); }
  void SetVector(std::string_view name, Vector4 value) { Put(vectors_, name, value); }
  /// Zero when the property was never set.
  Vector4 GetVector(std::string_view name) const { return Get(vectors_, name, Vector4()); }
  void SetColor(std::string_view name, Color value) { Put(colors_, name, value); }
  /// White when the property was never set, so an unset tint changes nothing.
  Color GetColor(std::string_view name) const { return Get(colors_, name, Color::white()); }
  /// The main tint ("_Color").
  Color color() const;
  void set_color(Color value);

  void SetTextureOffset(std::string_view name, Vector2 offset) { Put(offsets_, name, offset); }
  /// Zero when never set.
  Vector2 GetTextureOffset(std::string_view name) const { return Get(offsets_, name, Vector2()); }
  void SetTextureScale(std::string_view name, Vector2 scale) { Put(scales_, name, scale); }
  /// One when never set.
  Vector2 GetTextureScale(std::string_view name) const { return Get(scales_, name, Vector2::one()); }
  Vector2 mainTextureOffset() const;
  void set_mainTextureOffset(Vector2 offset);
  Vector2 mainTextureScale() const;
  void set_mainTextureScale(Vector2 scale);

  /// A texture property (render textures included); null clears what the name held.
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Put(textures_, name, std::move(texture)); }
  /// Null when never set.
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return Get(textures_, name, std::shared_ptr<Texture>());
  }
  void SetMatrix(std::string_view name, const Matrix4x4& value) { Put(matrices_, name, value); }
  /// Identity when never set.
  Matrix4x4 GetMatrix(std::string_view name) const { return Get(matrices_, name, Matrix4x4::identity()); }

  /// Whether any property of any kind has that name.
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& keywords() const { return keywords_; }

  /// Forgets every property and keyword; the shader stays.
  void Clear();

 private:
  template <typename T>
  using Bag = std::vector<std::pair<std::string, T>>;
  template <typename T>
  static void Put(Bag<T>& bag, std::string_view name, T value) {
    for (auto& [key, v] : bag)
      if (key == name) {
        v = value;
        return;
      }
    bag.emplace_back(std::string(name), value);
  }
  template <typename T>
  static T Get(const Bag<T>& bag, std::string_view name, T fallback) {
    for (const auto& [key, v] : bag)
      if (key == name) return v;
    return fallback;
  }
  template <typename T>
  static bool Has(const Bag<T>& bag, std::string_view name) {
    for (const auto& entry : bag)
      if (entry.first == name) return true;
    return false;
  }

  std::string shader_;
  Bag<float> floats_;
  Bag<Vector4> vectors_;
  Bag<Color> colors_;
  Bag<Vector2> offsets_;
  Bag<Vector2> scales_;
  Bag<std::shared_ptr<Texture>> textures_;
  Bag<Matrix4x4> matrices_;
  std::vector<std::string> keywords_;
};

}  // namespace Vantor::platform
