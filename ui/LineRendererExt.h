#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// A line renderer's helper for the scripts: points and colours, and a texture that runs along the line
/// (its "_MainTex" offset x goes down by `speed` each frame while `enableAnimation` is set).
class LineRendererExt : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kMainTex = "_MainTex";

  /// Finds the line renderer on the object when none is held.
  void SetPosition(int32_t index, float x, float y, float z);
  void SetPositionCount(int32_t count);
  void SetColor(platform::Color start, platform::Color end);
  /// Loads the material asset at `path` (InterfaceUtils' material loader); when it arrives and both this
  /// helper and its line still exist, the line draws with it.
  void changeMaterial(const std::string& path);

  platform::LineRenderer* line();

  void Serialize(platform::FieldSet& fields) override;

  float speed = 0.01f;
  platform::Vector2 offset;
  bool enableAnimation = true;

 protected:
  void Update() override;

 private:
  platform::Ref<platform::LineRenderer> line_;
};

}  // namespace Vantor
