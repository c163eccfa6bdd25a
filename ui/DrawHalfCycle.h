#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace Vantor {

/// A filled circular sector in the object's XZ plane, drawn as a mesh: `Segments` slices of `angleDegree`
/// around the origin at radius `Radius`, lifted to y = `InnerRadius`. The mesh follows the fields each frame
/// (it is rebuilt when one of them changed).
class DrawHalfCycle : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kShader = "Unlit/Transparent Colored";

  void Serialize(platform::FieldSet& fields) override;

  float Radius = 6.0f;
  float InnerRadius = 0.0f;
  float angleDegree = 360.0f;
  int32_t Segments = 20;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Build();

  bool built_ = false;
  float builtRadius_ = 0.0f, builtInner_ = 0.0f, builtAngle_ = 0.0f;
  int32_t builtSegments_ = 0;
};

}  // namespace Vantor
