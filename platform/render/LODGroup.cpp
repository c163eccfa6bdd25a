/*
 * Measures the box around the renderers of all levels, keeping its centre in local space and its
 * longest side as the size.
 */
#include "platform/render/LODGroup.h"

#include <algorithm>

#include "platform/core/Bounds.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

void LODGroup::RecalculateBounds() {
  bool any = false;
  Bounds box;
  for (const LOD& lod : lods_)
    for (const auto& renderer : lod.renderers) {
      if (!renderer) continue;
      if (!any)
        box = renderer->bounds();
      else
        box.Encapsulate(renderer->bounds());
      any = true;
    }
  // Without a renderer to measure, the previous centre and size stay.
  if (!any) return;
  localReferencePoint_ = transform().InverseTransformPoint(box.center);
  const Vector3 s = box.size();
  size_ = std::max({s.x, s.y, s.z});
}

}  // namespace Vantor::platform
