#include "platform/presenter/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Vantor::platform {

namespace {

// A NaN would break the strict weak order that stable_sort needs; a bad value sorts as 0 instead.
float Orderable(float value) { return std::isnan(value) ? 0.0f : value; }

}  // namespace

bool DrawsBefore(const SortKey& a, const SortKey& b) {
  float depthA = Orderable(a.cameraDepth), depthB = Orderable(b.cameraDepth);
  if (depthA != depthB) return depthA < depthB;
  if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
  if (a.orderInLayer != b.orderInLayer) return a.orderInLayer < b.orderInLayer;
  return Orderable(a.depth) > Orderable(b.depth);
}

DrawItem& DrawList::Add(DrawItem item) {
  items_.push_back(std::move(item));
  return items_.back();
}

void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return DrawsBefore(a.key, b.key); });
}

}  // namespace Vantor::platform
