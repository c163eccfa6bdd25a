/*
 * Decides where a canvas draws, through which camera, and how large its rectangle is. Relations
 * between canvases are found by walking up the parents at each query and are not cached, so moving
 * or disabling a canvas takes effect at the next call. The root supplies the render mode and
 * camera, the sorting canvas supplies layer and order, and sortKey joins the two. Refresh fits a
 * screen-space root to its area. A static registry, filled in OnEnable, lists the canvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

namespace Vantor::platform {

namespace {

// The nearest enabled canvas strictly above `canvas`, or null.
Canvas* CanvasAbove(const Canvas& canvas) {
  // The walk starts at the parent, so canvases on the same object don't count as above.
  for (Transform* t = canvas.transform().parent(); t != nullptr; t = t->parent())
    for (Canvas* above : t->sceneObject().GetComponents<Canvas>())
      if (above->enabled()) return above;
  return nullptr;
}

// Canvases that were enabled, in the order they were made; dead and disabled ones are skipped when listed.
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::set_sortingLayerID(int32_t id) {
  if (!SortingLayers::IsValid(id)) {
    Log::Warning(Format("Sorting layer id {0} does not exist; canvas {1} uses Default", id, sceneObject().name()));
    // Falls back to id 0, so the stored id is one the layer table knows or this default.
    id = 0;
  }
  sortingLayerID_ = id;
}

std::string Canvas::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID_); }

void Canvas::set_sortingLayerName(std::string_view name) {
  int32_t id = 0;
  if (!SortingLayers::TryGetID(name, id))
    Log::Warning(
        Format("Sorting layer {0} does not exist; canvas {1} uses Default", std::string(name), sceneObject().name()));
  sortingLayerID_ = id;
}

void Canvas::set_scaleFactor(float factor) {
  // Written as a negated test so that NaN is refused too. The old factor stays, which keeps the
  // divisions in Refresh valid.
  if (!(factor > 0.0f) || !std::isfinite(factor)) {
    Log::Warning(Format("Canvas {0}: scale factor {1} refused", sceneObject().name(), factor));
    return;
  }
  scaleFactor_ = factor;
}

void Canvas::set_referencePixelsPerUnit(float value) {
  if (!(value > 0.0f) || !std::isfinite(value)) {
    Log::Warning(Format("Canvas {0}: reference pixels per unit {1} refused", sceneObject().name(), value));
    return;
  }
  referencePixelsPerUnit_ = value;
}

bool Canvas::isRootCanvas() const { return CanvasAbove(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  while (Canvas* above = CanvasAbove(*root)) root = above;
  return const_cast<Canvas*>(root);
}

const Canvas& Canvas::sortingCanvas() const {
  const Canvas* canvas = this;
  // Stops at the first canvas that overrides sorting, or at the root. With A above B above C and
  // no overrides, C sorts as A; if B overrides, C sorts as B.
  while (!canvas->overrideSorting_) {
    Canvas* above = CanvasAbove(*canvas);
    if (above == nullptr) break;
    canvas = above;
  }
  return *canvas;
}

Camera* Canvas::eventCamera() const {
  // Mode and camera come from the root, so those set on a nested canvas have no effect here.
  const Canvas* root = rootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
    case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

Rect Canvas::pixelRect() const {
  Camera* camera = eventCamera();
  if (camera != nullptr) return camera->pixelRect();
  // At least one pixel each way, so the area is never empty even when the screen reports 0.
  return Rect(0, 0, float(std::max<int32_t>(Screen::width(), 1)), float(std::max<int32_t>(Screen::height(), 1)));
}

SortKey Canvas::sortKey() const {
  const Canvas& sorting = sortingCanvas();
  SortKey key;
  key.layerOrder = SortingLayers::GetLayerValueFromID(sorting.sortingLayerID_);
  key.orderInLayer = sorting.sortingOrder_;
  const Canvas* root = rootCanvas();
  Camera* camera = eventCamera();
  if (camera == nullptr) {
    // Infinite camera depth sorts these canvases after every real camera. The distance keeps its
    // default, as there is no camera to measure from.
    key.cameraDepth = std::numeric_limits<float>::infinity();
    return key;
  }
  key.cameraDepth = camera->depth();
  // The distance is taken from the root even for a nested canvas that overrides sorting, so one
  // tree has a single depth: the plane distance, or the root's z as seen by the camera.
  key.depth = root->renderMode_ == RenderMode::ScreenSpaceCamera
                  ? root->planeDistance_
                  : camera->WorldToCameraPoint(root->transform().position()).z;
  return key;
}

void Canvas::Refresh() {
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  // Must run before scaleFactor_ is read below, since the scaler sets it.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) scaler->Apply(*this);
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) return;
  Rect area = pixelRect();
  float scale = scaleFactor_;
  // A centred pivot, because the position set below is the centre of the area.
  rect->set_pivot({0.5f, 0.5f});
  // For 1920 by 1080 pixels at scale 2 the rectangle is 960 by 540 units; the overlay's local
  // scale of 2 brings it back to full size.
  rect->set_sizeDelta({area.width / scale, area.height / scale});
  Vector2 center = area.center();
  if (Camera* camera = eventCamera()) {
    // World units per canvas unit. At scale 2 and 100 pixels per unit this is 0.02, so 960 units
    // span 19.2 world units, or 1920 pixels.
    float unit = scale / camera->pixelsPerUnit();
    transform().set_position(camera->ScreenToWorldPoint({center.x, center.y, planeDistance_}));
    transform().set_rotation(camera->transform().rotation());
    transform().set_localScale({unit, unit, unit});
  } else {
    transform().set_position({center.x, center.y, 0.0f});
    transform().set_rotation(Quaternion::identity());
    transform().set_localScale({scale, scale, 1.0f});
  }
}

std::vector<Canvas*> Canvas::allCanvases() {
  auto& registry = Registry();
  // Only dead entries are removed; disabled canvases keep their place and are left out of the
  // result.
  std::erase_if(registry, [](const Ref<Canvas>& canvas) { return !canvas; });
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& canvas : registry)
    if (canvas->isActiveAndEnabled()) out.push_back(canvas.get());
  return out;
}

void Canvas::OnEnable() {
  auto& registry = Registry();
  // Dead entries must go first, because the comparison below dereferences each Ref it looks at.
  std::erase_if(registry, [](const Ref<Canvas>& canvas) { return !canvas; });
  auto made = [](const Ref<Canvas>& a, const Canvas* b) { return a->GetInstanceID() < b->GetInstanceID(); };
  // The list stays sorted by instance id, so enabling a canvas again finds its old entry instead
  // of adding a second one or moving it to the end.
  auto at = std::lower_bound(registry.begin(), registry.end(), this, made);
  if (at == registry.end() || at->get() != this) registry.insert(at, Ref<Canvas>(this));
  Refresh();
}

void Canvas::Serialize(FieldSet& fields) {
  fields.Field("renderMode", renderMode_);
  fields.Field("worldCamera", worldCamera_);
  fields.Field("planeDistance", planeDistance_);
  fields.Field("sortingOrder", sortingOrder_);
  fields.Field("overrideSorting", overrideSorting_);
  // The layer is stored by name; on reading, a changed name goes through the setter and its
  // fallback.
  std::string layer = sortingLayerName();
  fields.Field("sortingLayerName", layer);
  if (fields.reading() && layer != sortingLayerName()) set_sortingLayerName(layer);
  // Read into copies so that loaded values pass the setters' checks; a refused value leaves the
  // present one.
  float scale = scaleFactor_, ppu = referencePixelsPerUnit_;
  fields.Field("scaleFactor", scale);
  fields.Field("referencePixelsPerUnit", ppu);
  if (fields.reading()) {
    if (scale != scaleFactor_) set_scaleFactor(scale);
    if (ppu != referencePixelsPerUnit_) set_referencePixelsPerUnit(ppu);
  }
}

}  // namespace Vantor::platform
