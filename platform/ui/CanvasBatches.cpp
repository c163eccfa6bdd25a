/*
 * Flattens the object trees of the canvases into one list of graphics in draw order, then reads
 * that list forward to emit draw items and backward to find what lies under a pointer. On the way
 * down, sort key, group state, raycaster and clip are handed from parent to child, so an entry
 * carries what its ancestors decided and later steps need no climb. Entries hold raw pointers to
 * graphics and canvases: use a list before any of them is destroyed, and collect a new one once
 * the hierarchy has changed.
 */
#include "platform/ui/CanvasBatches.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Matrix4x4.h"
#include "platform/presenter/DrawList.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantor::platform {

namespace {

// What a node inherits from above. Walk takes it by value, so what one child changes reaches its
// own subtree and not its siblings.
struct WalkState {
  const Canvas* canvas = nullptr;
  SortKey key;
  CanvasGroup::State group;
  const GraphicRaycaster* raycaster = nullptr;
  bool clipped = false;
  DrawRect clip;
};

// The camera of a canvas for drawing and hits; false for a world canvas no camera can show.
bool CameraOf(const Canvas& canvas, const Camera*& camera) {
  // An overlay canvas may give true with a null camera; the callers pass that null on and take it
  // to mean plain screen space.
  camera = canvas.eventCamera();
  return camera != nullptr || canvas.isOverlay();
}

// Goes over the components twice: canvases, raycasters and groups first, graphics second. A group
// thus affects a graphic on its own object even when it comes after it in the component list.
void Walk(const Transform& node, WalkState state, std::vector<CanvasGraphic>& out) {
  const SceneObject& object = node.sceneObject();
  // Returning here drops the whole subtree, not just this object.
  if (!object.activeInHierarchy()) return;
  bool groupsReset = false;
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* component = object.componentAt(i);
    // A disabled component is passed over but the walk still goes below it, so graphics under a
    // disabled nested canvas stay with the canvas above.
    if (!component->IsAlive() || !component->enabled()) continue;
    if (auto* canvas = dynamic_cast<const Canvas*>(component)) {
      // The first canvas met supplies the key. A nested one becomes the graphics' canvas but keeps
      // the inherited key unless it overrides sorting.
      if (state.canvas == nullptr || canvas->overrideSorting()) state.key = canvas->sortKey();
      state.canvas = canvas;
    } else if (auto* raycaster = dynamic_cast<const GraphicRaycaster*>(component)) {
      state.raycaster = raycaster;
    } else if (auto* group = dynamic_cast<const CanvasGroup*>(component)) {
      // The reset happens once per object, so a second ignoring group adds to the first instead of
      // wiping it: under an inherited alpha of 0.3, two such groups of 0.8 and 0.5 give 0.4.
      if (group->ignoreParentGroups() && !groupsReset) {
        state.group = {};
        groupsReset = true;
      }
      state.group.alpha *= group->alpha();
      state.group.interactable = state.group.interactable && group->interactable();
      state.group.blocksRaycasts = state.group.blocksRaycasts && group->blocksRaycasts();
    }
  }
  for (size_t i = 0; i < object.componentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(object.componentAt(i));
    if (graphic == nullptr || !graphic->IsAlive() || !graphic->enabled()) continue;
    CanvasGraphic entry;
    entry.graphic = graphic;
    entry.canvas = state.canvas;
    entry.key = state.key;
    entry.groupAlpha = state.group.alpha;
    // Without a raycaster on the path from the root canvas a graphic is drawn but not hit.
    entry.hittable = state.group.blocksRaycasts && state.raycaster != nullptr;
    entry.ignoreReversed = state.raycaster == nullptr || state.raycaster->ignoreReversedGraphics();
    entry.clipped = state.clipped;
    entry.clip = state.clip;
    out.push_back(entry);
  }
  // A mask clips what lies below it, not the graphics beside it on its own object.
  const Camera* camera = nullptr;
  for (const RectMask* mask : object.GetComponents<RectMask>()) {
    if (!mask->IsAlive() || !mask->enabled() || state.canvas == nullptr || !CameraOf(*state.canvas, camera)) continue;
    const DrawRect area = mask->ScreenRect(camera);
    // Until a mask is met state.clip means nothing, so the first area is taken whole. After that
    // areas only shrink: x ranges 0 to 100 and 50 to 150 leave 50 to 100.
    state.clip = state.clipped ? RectMask::Intersect(state.clip, area) : area;
    state.clipped = true;
  }
  // Children come after their parent's own graphics and so draw over them.
  for (const Transform* child : node.children()) Walk(*child, state, out);
}

}  // namespace

std::vector<CanvasGraphic> CollectCanvasGraphics() {
  std::vector<CanvasGraphic> out;
  for (Canvas* canvas : Canvas::allCanvases()) {
    const Camera* camera = nullptr;
    // Nested canvases are reached from their root; starting at them too would list their graphics
    // twice.
    if (!canvas->isRootCanvas() || !CameraOf(*canvas, camera)) continue;
    WalkState state;
    // The walk starts at the canvas, so groups higher up must be gathered first. Asking from the
    // parent keeps the canvas's own groups from counting twice.
    if (const Transform* parent = canvas->transform().parent())
      state.group = CanvasGroup::StateAt(parent->sceneObject());
    Walk(canvas->transform(), state, out);
  }
  // The sort must be stable: graphics with equal keys keep their hierarchy order, which decides
  // what covers what.
  std::stable_sort(out.begin(), out.end(),
                   [](const CanvasGraphic& a, const CanvasGraphic& b) { return DrawsBefore(a.key, b.key); });
  return out;
}

namespace {

void Clip(DrawItem& item, const DrawRect& clip) {
  item.clipped = true;
  item.clip = clip;
}

/// A graphic's mesh as textured triangles, each vertex's colour times the graphic's.
template <typename ToScreen>
void AppendMeshTriangles(const VertexHelper& mesh, const std::vector<std::string>& pages, Color color, bool gray,
                         const CanvasGraphic& entry, const ToScreen& toScreen, DrawList& out) {
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  // Adding 2 to the index instead of taking 2 from the size keeps an empty list from wrapping
  // around. Leftover indices are ignored: 7 indices give 2 triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    bool valid = true;
    // One index outside the vertices drops its triangle; the rest of the mesh is still drawn.
    for (size_t k = 0; k < 3; ++k) valid = valid && indices[i + k] >= 0 && size_t(indices[i + k]) < vertices.size();
    if (!valid) continue;
    const UIVertex& first = vertices[size_t(indices[i])];
    // A draw item has one texture, so the first vertex's page stands for all three corners.
    if (first.page < 0 || size_t(first.page) >= pages.size()) continue;
    DrawItem& item = out.Add();
    item.triangle = true;
    item.texture = gray ? std::string(kGrayTexturePrefix) + pages[size_t(first.page)] : pages[size_t(first.page)];
    for (size_t k = 0; k < 3; ++k) {
      const UIVertex& v = vertices[size_t(indices[i + k])];
      Vector2 screen = toScreen(Vector2{v.position.x, v.position.y});
      item.corners[k] = {screen.x, screen.y};
      item.uvs[k] = {v.uv0.x, v.uv0.y};
      Color c = v.color.ToColor();
      // The weights add up to 1, so white stays white, while pure red becomes 0.299 in all three
      // channels. The caller has already greyed the graphic's own colour, so the product below is
      // grey too.
      if (gray) c.r = c.g = c.b = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      item.cornerColors[k] = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
    }
    item.key = entry.key;
    if (entry.clipped) Clip(item, entry.clip);
  }
}

}  // namespace

void AppendCanvasDrawItems(const std::vector<CanvasGraphic>& graphics, DrawList& out) {
  for (const CanvasGraphic& entry : graphics) {
    Graphic& graphic = *entry.graphic;
    RectTransform* rect = graphic.rectTransform();
    const Camera* camera = nullptr;
    if (rect == nullptr || !CameraOf(*entry.canvas, camera)) continue;
    Color color = graphic.color() * graphic.tint();
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) color = color * raw->contentColor();
    color.a *= entry.groupAlpha;
    // Written as a negation so that a NaN alpha is skipped as well. Leaving here also spares
    // invisible graphics the building of their quads.
    if (!(color.a > 0.0f)) continue;
    const bool gray = graphic.material() != nullptr && graphic.material()->shader() == Graphic::kGrayShader;
    if (gray) {
      const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
      color = Color(luminance, luminance, luminance, color.a);
    }

    Matrix4x4 toWorld = rect->localToWorldMatrix();
    auto toScreen = [&](Vector2 local) {
      return RectTransformUtility::WorldToScreenPoint(camera, toWorld.MultiplyPoint3x4({local.x, local.y, 0.0f}));
    };
    // Screen pixels per local unit upright, the size texts are drawn at.
    float pixelsPerUnit = (toScreen({0.0f, 1.0f}) - toScreen({0.0f, 0.0f})).magnitude();
    // The scale reaches the graphic only through this call, as mesh() takes no arguments. Keep it
    // ahead of mesh(), even though a mesh graphic's quads go unused.
    const std::vector<UiQuad>& quads = graphic.quads(pixelsPerUnit);
    if (const VertexHelper* mesh = graphic.mesh()) {
      AppendMeshTriangles(*mesh, graphic.meshPages(), color, gray, entry, toScreen, out);
      continue;
    }
    for (const UiQuad& quad : quads) {
      DrawItem& item = out.Add();
      // Only a named texture gets the prefix; a quad without one is greyed by its colour alone.
      item.texture = gray && !quad.texture.empty() ? std::string(kGrayTexturePrefix) + quad.texture : quad.texture;
      item.source = {quad.source.x, quad.source.y, quad.source.width, quad.source.height};
      // The four corners are projected one by one, so a rotated or tilted quad keeps its shape on
      // screen.
      item.useCorners = true;
      for (size_t k = 0; k < 4; ++k) {
        Vector2 screen = toScreen(quad.corners[k]);
        item.corners[k] = {screen.x, screen.y};
        item.uvs[k] = {quad.uvs[k].x, quad.uvs[k].y};
      }
      item.useUvs = quad.useUvs;
      item.color = {color.r, color.g, color.b, color.a};
      item.key = entry.key;
      if (entry.clipped) Clip(item, entry.clip);
    }
  }
}

std::vector<RaycastResult> RaycastCanvasGraphics(const std::vector<CanvasGraphic>& graphics, Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  // Runs from the last drawn to the first, which puts the top-most hit in front. The decrement
  // inside the test lets the unsigned index stop at 0 and copes with an empty list.
  for (size_t i = graphics.size(); i-- > 0;) {
    const CanvasGraphic& entry = graphics[i];
    Graphic& graphic = *entry.graphic;
    RectTransform* rect = graphic.rectTransform();
    const Camera* camera = nullptr;
    if (!entry.hittable || !graphic.raycastTarget() || rect == nullptr || !CameraOf(*entry.canvas, camera)) continue;
    if (camera != nullptr && !camera->pixelRect().Contains(screenPoint)) continue;
    // The low edges are inside and the high edges outside: a clip at x 10 with width 5 takes 10
    // but not 15, so masks side by side never both claim a point.
    if (entry.clipped && !(screenPoint.x >= entry.clip.x && screenPoint.x < entry.clip.x + entry.clip.width &&
                           screenPoint.y >= entry.clip.y && screenPoint.y < entry.clip.y + entry.clip.height))
      continue;
    Vector3 view = camera != nullptr ? camera->transform().forward() : Vector3::forward();
    // A graphic seen exactly edge-on has a dot product of 0 and passes this test.
    if (entry.ignoreReversed && Vector3::Dot(view, rect->forward()) < 0.0f) continue;
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera, world)) continue;
    // Tested in the rectangle's own space, so rotation and scale need no special care. The
    // graphic's own Raycast has the last word.
    Vector3 local = rect->InverseTransformPoint(world);
    if (!rect->rect().Contains({local.x, local.y}) || !graphic.Raycast(screenPoint, camera)) continue;
    RaycastResult hit;
    hit.gameObject = &graphic.sceneObject();
    hit.eventCamera = const_cast<Camera*>(camera);
    hit.screenPosition = screenPoint;
    hit.worldPosition = world;
    // The index into the given list: a higher one was drawn later and lies further on top.
    hit.drawIndex = static_cast<int32_t>(i);
    hits.push_back(hit);
  }
  return hits;
}

}  // namespace Vantor::platform
