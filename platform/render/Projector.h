#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// Lays its material over what lies in front of it along its object's forward (+z), like a slide projector:
/// perspective with `fieldOfView`, or orthographic with `orthographicSize` half-height. Objects on the
/// layers of `ignoreLayers` are left alone. Kept as data; the presenter does not draw it.
class Projector : public Component {
 public:
  static constexpr const char* kTypeName = "Projector";

  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float distance) { far_ = distance; }
  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
  float aspectRatio() const { return aspectRatio_; }
  void set_aspectRatio(float ratio) { aspectRatio_ = ratio; }
  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float size) { orthographicSize_ = size; }
  /// Bit n set: objects on layer n take no projection.
  int32_t ignoreLayers() const { return ignoreLayers_; }
  void set_ignoreLayers(int32_t mask) { ignoreLayers_ = mask; }
  /// The projected material; null projects nothing.
  const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void Serialize(FieldSet& fields) override;

 private:
  float near_ = 0.1f;
  float far_ = 100.0f;
  float fieldOfView_ = 60.0f;
  float aspectRatio_ = 1.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 10.0f;
  int32_t ignoreLayers_ = 0;
  std::shared_ptr<Material> material_;
};

}  // namespace Vantor::platform
