/*
 * Builds a graphic's geometry on demand and keeps it until the dirty flag, the rectangle or the
 * drawn scale says it is stale. A rebuild offers BuildMesh the work first and falls back to
 * BuildQuads when it declines, so mesh modifiers run only on the mesh path.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Vantor::platform {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
  for (Transform* t = &transform(); t != nullptr; t = t->parent())
    for (Canvas* canvas : t->sceneObject().GetComponents<Canvas>())
      if (canvas->enabled()) return canvas;
  return nullptr;
}

const std::vector<UiQuad>& Graphic::quads(float pixelsPerUnit) {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) {
    quads_.clear();
    return quads_;
  }
  Rect r = rect->rect();
  if (dirty_ || !(r == builtRect_) || pixelsPerUnit != builtPixelsPerUnit_) {
    // BuildQuads appends to the list, so without this clearing the old quads would be drawn along
    // with the new ones.
    quads_.clear();
    mesh_.Clear();
    meshPages_.clear();
    hasMesh_ = BuildMesh(r, pixelsPerUnit, mesh_, meshPages_);
    if (hasMesh_) {
      // A failing modifier costs its own change only: the next one still runs on what it left.
      for (MeshModifier* modifier : sceneObject().GetComponents<MeshModifier>()) {
        if (!modifier->enabled()) continue;
        try {
          modifier->ModifyMesh(mesh_);
        } catch (const std::exception& e) {
          Log::Exception(e);
        }
      }
    } else {
      BuildQuads(r, pixelsPerUnit, quads_);
    }
    // Recorded after the build: if BuildMesh or BuildQuads throws, the next call still sees a
    // difference and builds again.
    builtRect_ = r;
    builtPixelsPerUnit_ = pixelsPerUnit;
    dirty_ = false;
  }
  return quads_;
}

bool Graphic::HasMeshModifier() const {
  for (MeshModifier* modifier : sceneObject().GetComponents<MeshModifier>())
    if (modifier->enabled()) return true;
  return false;
}

void Graphic::Serialize(FieldSet& fields) {
  fields.Field("color", color_);
  fields.Field("raycastTarget", raycastTarget_);
  // Reading writes the fields directly, so the kept geometry is marked stale here.
  if (fields.reading()) SetVerticesDirty();
}

}  // namespace Vantor::platform
