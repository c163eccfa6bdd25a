#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// One level of detail: its renderers are drawn while the object covers more than
/// `screenRelativeTransitionHeight` of the screen's height.
struct LOD {
  float screenRelativeTransitionHeight = 0.0f;
  std::vector<Ref<Renderer>> renderers;
};

/// Levels of detail of an object, kept as data: the levels and the box they are measured by.
class LODGroup : public Component {
 public:
  static constexpr const char* kTypeName = "LODGroup";

  const std::vector<LOD>& GetLODs() const { return lods_; }
  void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
  int32_t lodCount() const { return int32_t(lods_.size()); }

  /// The centre (local) and size of the box around every level's renderers.
  Vector3 localReferencePoint() const { return localReferencePoint_; }
  float size() const { return size_; }
  /// Measures the box around the renderers of every level again.
  void RecalculateBounds();

 private:
  std::vector<LOD> lods_;
  Vector3 localReferencePoint_;
  float size_ = 1.0f;
};

}  // namespace Vantor::platform
