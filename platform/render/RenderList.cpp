/*
 * Turns the registered renderers into a sorted list of screen-space items for each camera. A View
 * captures one camera, the Add functions cull and project a renderer into items, and SortDrawList
 * puts them in painting order. CurrentDrawList keeps the items of each renderer in its registry
 * slot and redoes only those whose inputs changed, then gathers all slots into one cached list.
 * BuildDrawList with a camera takes the same path without the cache. The change counters and
 * stamps decide what is reused, so an input that moves none of them would leave old items on
 * screen.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderNames.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

// NaN compares false with everything, which would break the consistent ordering that
// std::stable_sort requires, so it sorts as zero.
float NoNan(float v) { return std::isnan(v) ? 0.0f : v; }

// The negated comparisons make a NaN side count as empty too.
bool Empty(const Rect& r) { return !(r.width > 0.0f) || !(r.height > 0.0f); }

// Rectangles that do not meet give a zero size, not a negative one: x ranges 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

// The smallest rectangle around both, including any gap between them.
Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

/// What one camera needs while it turns renderers into items.
struct View {
  // Held by reference, so a View must not outlive its camera.
  const Camera& camera;
  Rect pixelRect;
  // True when the camera covers less than the whole screen; Place then clips its items to
  // pixelRect.
  bool partial;
  float pixelsPerUnit;
  float rotation;

  /// A world box as a screen rectangle (from its four corners in the XY plane; all eight for a perspective
  /// camera, and the whole plane when a corner lies at or behind it, so such a box is never culled here).
  Rect ScreenRect(const Bounds& box) const {
    Vector3 mn = box.min(), mx = box.max();
    if (!camera.orthographic()) {
      float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
      for (int i = 0; i < 8; ++i) {
        // The bits of i choose the minimum or maximum on each axis: i = 5 takes the maximum x,
        // minimum y and maximum z.
        Vector3 s =
            camera.WorldToScreenPoint(Vector3((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z));
        // Projecting a point at or behind the camera gives no usable screen position, so the box
        // is treated as covering everything. The negated test catches a NaN distance as well.
        if (!(s.z > 0.0f)) return Rect::MinMaxRect(-1e30f, -1e30f, 1e30f, 1e30f);
        if (i == 0) x0 = x1 = s.x, y0 = y1 = s.y;
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
      }
      return Rect::MinMaxRect(x0, y0, x1, y1);
    }
    Vector3 first = camera.WorldToScreenPoint(mn);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i = 1; i < 4; ++i) {
      Vector3 s = camera.WorldToScreenPoint(Vector3((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, mn.z));
      x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }
  // Both planes are inclusive, and a NaN depth fails the test.
  bool InClipRange(float depth) const { return depth >= camera.nearClipPlane() && depth <= camera.farClipPlane(); }
  /// Screen pixels per world unit at a distance (the same everywhere for an orthographic camera).
  float PixelsAt(float depth) const { return camera.orthographic() ? pixelsPerUnit : camera.PixelsPerUnitAt(depth); }
  /// Sees the screen rectangle: overlapping the camera's part of the screen (a point-sized one touching it).
  bool Overlaps(const Rect& r) const {
    return r.xMax() >= pixelRect.xMin() && r.xMin() <= pixelRect.xMax() && r.yMax() >= pixelRect.yMin() &&
           r.yMin() <= pixelRect.yMax();
  }
};

// A mask with its screen rectangle for one particular view; boxes of different cameras must not be
// mixed.
struct MaskBox {
  const SpriteMask* mask;
  Rect screen;
};

// Fills what the item kinds share: ids, sort key, texture transform and the camera's clip.
// Position, rotation and depth come from the object's origin, so particles, lines and triangles
// overwrite what they need afterwards. Depth is known only after this call, which is why clip
// range tests follow it.
void Place(const View& view, const Renderer& renderer, const Transform& t, RenderItem& item) {
  Vector3 at = t.position();
  Vector3 screen = view.camera.WorldToScreenPoint(at);
  item.rendererId = renderer.GetInstanceID();
  item.cameraId = view.camera.GetInstanceID();
  item.position = {screen.x, screen.y};
  // Rotation is relative to the camera: an object at 30 degrees seen by a camera turned 10 degrees
  // is drawn at 20.
  item.rotation = t.eulerAngles().z - view.rotation;
  item.key.cameraDepth = view.camera.depth();
  item.key.layerOrder = renderer.sortingLayerValue();
  item.key.orderInLayer = renderer.sortingOrder();
  item.key.depth = screen.z;
  const Material& material = renderer.sharedMaterial();
  item.textureOffset = material.mainTextureOffset();
  item.textureScale = material.mainTextureScale();
  if (view.partial) {
    item.clipped = true;
    item.clip = view.pixelRect;
  }
}

/// Applies the masks to an item; false when the item is hidden.
bool ApplyMasks(const Renderer& renderer, SpriteMaskInteraction interaction, const std::vector<MaskBox>& masks,
                RenderItem& item) {
  if (interaction != SpriteMaskInteraction::VisibleInsideMask) return true;
  bool any = false;
  Rect area;
  // Only masks that affect this renderer's layer and order count. Their rectangles are merged into
  // one surrounding rectangle, not kept as separate shapes.
  for (const MaskBox& box : masks) {
    if (!box.mask->Affects(renderer.sortingLayerValue(), renderer.sortingOrder())) continue;
    area = any ? Union(area, box.screen) : box.screen;
    any = true;
  }
  // A sprite that shows only inside masks is hidden when no mask applies to it.
  if (!any) return false;
  // Place may already have clipped the item to the camera's rectangle, so the mask area narrows
  // that clip and does not replace it.
  item.clip = item.clipped ? Intersect(item.clip, area) : area;
  item.clipped = true;
  return !Empty(item.clip);
}

// Culls by bounds first, then by depth, and works out size, fill, pivot and masks only for what is
// left.
void AddSprite(const View& view, const SpriteRenderer& renderer, const std::vector<MaskBox>& masks,
               std::vector<RenderItem>& out) {
  const Sprite* sprite = renderer.sprite();
  if (sprite == nullptr) return;
  const Transform& t = renderer.transform();
  Rect screen = view.ScreenRect(renderer.bounds());
  if (!view.Overlaps(screen)) return;
  RenderItem item;
  Place(view, renderer, t, item);
  if (!view.InClipRange(item.key.depth)) return;
  Vector3 scale = t.lossyScale();
  Vector2 size = renderer.drawSize();
  item.kind = RenderItemKind::Sprite;
  item.texture = sprite->textureName();
  item.source = sprite->rect();
  const float ppu = view.PixelsAt(item.key.depth);
  // The size stays positive; the sign of the scale goes into the flip flags below, where a flip
  // and a negative scale cancel out.
  item.size = {std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu};
  // A flip (or a negative scale) mirrors the picture about its pivot, so the pivot moves to the other side.
  item.flipX = renderer.flipX() != (scale.x < 0.0f);
  item.flipY = renderer.flipY() != (scale.y < 0.0f);
  Vector2 pivot = sprite->normalizedPivot();
  // A filled sprite ("_FillAmount" below 1) draws only part of itself where the whole would stand: along x,
  // or along y with "_FillMethod" 2, keeping the far part with "_FillOrigin" 2 and the near one otherwise.
  if (const Material& fill = renderer.sharedMaterial(); fill.HasProperty("_FillAmount")) {
    const float amount = std::clamp(fill.GetFloat("_FillAmount"), 0.0f, 1.0f);
    // Nothing is left to draw, and the divisions by amount below need it above zero.
    if (amount <= 0.0f) return;
    const bool vertical = fill.GetInt("_FillMethod") == 2;
    const bool keepFar = fill.GetInt("_FillOrigin") == 2;
    // References to the chosen axis let the same arithmetic serve a horizontal and a vertical
    // fill.
    float& length = vertical ? item.source.height : item.source.width;
    float& start = vertical ? item.source.y : item.source.x;
    float& drawn = vertical ? item.size.y : item.size.x;
    float& at = vertical ? pivot.y : pivot.x;
    // The start must move before the length shrinks, as it uses the full length. With a source of
    // width 100 at x = 0 and amount 0.25, the far part starts at 75 and is 25 wide.
    if (keepFar) start += length * (1.0f - amount);
    // The pivot is restated as a fraction of the remaining part so that part stays in place. For
    // pivot 0.5 and amount 0.25, the near part gets 0.5 / 0.25 = 2 and the far part (0.5 - 0.75) /
    // 0.25 = -1; values outside 0..1 are expected here.
    at = keepFar ? (at - (1.0f - amount)) / amount : at / amount;
    length *= amount;
    drawn *= amount;
  }
  // Mirrored after the fill has adjusted it, so the flip applies to the drawn part: 0.25 becomes
  // 0.75.
  item.pivot = {item.flipX ? 1.0f - pivot.x : pivot.x, item.flipY ? 1.0f - pivot.y : pivot.y};
  item.color = renderer.color() * renderer.sharedMaterial().color();
  if (!ApplyMasks(renderer, renderer.maskInteraction(), masks, item)) return;
  out.push_back(std::move(item));
}

// Same culling and sizing as a sprite, but the pivot comes from the text anchor and masks take no
// part.
void AddText(const View& view, const TextMesh& renderer, std::vector<RenderItem>& out) {
  if (renderer.text().empty()) return;
  const Transform& t = renderer.transform();
  if (!view.Overlaps(view.ScreenRect(renderer.bounds()))) return;
  RenderItem item;
  Place(view, renderer, t, item);
  if (!view.InClipRange(item.key.depth)) return;
  Vector3 scale = t.lossyScale();
  Vector2 size = renderer.textSize();
  item.kind = RenderItemKind::Text;
  const float ppu = view.PixelsAt(item.key.depth);
  item.size = {std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu};
  item.pivot = renderer.anchorPivot();
  item.color = renderer.color() * renderer.sharedMaterial().color();
  item.text = renderer.text();
  item.font = renderer.font();
  out.push_back(std::move(item));
}

void AddParticles(const View& view, const ParticleSystemRenderer& renderer, std::vector<RenderItem>& out) {
  const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
  if (system == nullptr || system->particles().empty()) return;
  const Transform& t = renderer.transform();
  bool local = system->settings().simulationSpace == ParticleSimulationSpace::Local;
  // World-space particles ignore the object's scale as well as its position.
  Vector3 scale = local ? t.lossyScale() : Vector3::one();
  Color tint = renderer.tint() * renderer.sharedMaterial().color();
  for (const Particle& p : system->particles()) {
    Vector3 at = local ? t.TransformPoint(p.position) : p.position;
    RenderItem item;
    // Layer, order and clip come from the object; position, rotation and depth are then replaced
    // by the particle's own. Zero rotation keeps the quads upright on screen whatever way the
    // object or camera is turned.
    Place(view, renderer, t, item);
    Vector3 screen = view.camera.WorldToScreenPoint(at);
    item.position = {screen.x, screen.y};
    item.rotation = 0.0f;
    item.key.depth = screen.z;
    if (!view.InClipRange(item.key.depth)) continue;
    item.kind = RenderItemKind::Particle;
    item.texture = renderer.texture();
    const float ppu = view.PixelsAt(item.key.depth);
    item.size = {std::fabs(p.size * scale.x) * ppu, std::fabs(p.size * scale.y) * ppu};
    // Each particle is culled on its own, with its position as the centre of the quad.
    Rect quad(item.position.x - item.size.x * 0.5f, item.position.y - item.size.y * 0.5f, item.size.x, item.size.y);
    if (!view.Overlaps(quad)) continue;
    item.color = p.color * tint;
    out.push_back(std::move(item));
  }
}

void AddLine(const View& view, const LineRenderer& renderer, std::vector<RenderItem>& out) {
  const int32_t count = renderer.positionCount();
  if (count < 2) return;
  if (!view.Overlaps(view.ScreenRect(renderer.bounds()))) return;
  std::vector<Vector3> points(static_cast<size_t>(count));
  // The full length is needed before any segment is made, because widths are looked up by the
  // fraction of the line already covered.
  float total = 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    points[static_cast<size_t>(i)] = renderer.WorldPoint(i);
    if (i > 0) total += Vector3::Distance(points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)]);
  }
  const Color tint = renderer.sharedMaterial().color();
  float walked = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Vector3::Distance(points[i - 1], points[i]);
    // Points at 0, 1 and 4 along a line give a total of 4, so the segment middles lie at 0.5 / 4 =
    // 0.125 and 2.5 / 4 = 0.625. A line whose points all coincide uses 0 and avoids dividing by
    // zero.
    const float middle = total > 0.0f ? (walked + length * 0.5f) / total : 0.0f;
    // Advanced before the clip test, so a skipped segment does not shift the widths of those after
    // it.
    walked += length;
    Vector3 a = view.camera.WorldToScreenPoint(points[i - 1]);
    Vector3 b = view.camera.WorldToScreenPoint(points[i]);
    RenderItem item;
    Place(view, renderer, renderer.transform(), item);
    item.kind = RenderItemKind::Line;
    // Each segment is one item centred on its screen midpoint: its length runs along x before
    // rotation and its width is taken at the middle.
    item.position = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    item.key.depth = (a.z + b.z) * 0.5f;
    if (!view.InClipRange(item.key.depth)) continue;
    const float dx = b.x - a.x, dy = b.y - a.y;
    item.size = {std::sqrt(dx * dx + dy * dy), std::fabs(renderer.WidthAt(middle)) * view.PixelsAt(item.key.depth)};
    // atan2 gives radians and the item wants degrees.
    item.rotation = std::atan2(dy, dx) * 57.29578f;
    item.color = tint;
    out.push_back(std::move(item));
  }
}

/// A mesh corner as the camera sees it: where it is, where it lands on screen (z: distance) and its colour.
struct MeshCorner {
  Vector3 world;
  Vector3 screen;
  Color color;
};

// Projects every vertex once, then walks the triangles, cuts them at the near plane and emits what
// remains as flat screen triangles with a colour per corner.
void AddMesh(const View& view, const MeshRenderer& renderer, std::vector<RenderItem>& out) {
  const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
  if (filter == nullptr) return;
  const Mesh& mesh = filter->mesh();
  const std::vector<int32_t>& triangles = mesh.triangles();
  if (triangles.empty()) return;
  const Transform& t = renderer.transform();
  const Color tint = renderer.sharedMaterial().color();
  const float nearPlane = view.camera.nearClipPlane(), farPlane = view.camera.farClipPlane();
  const bool grass = renderer.sharedMaterial().shader() == RenderNames::GrassShader;
  std::vector<MeshCorner> corners(mesh.vertices().size());
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i].world = t.TransformPoint(mesh.vertices()[i]);
    corners[i].color = mesh.ColorAt(i) * tint;
    if (grass) {
      // What the grass shader would draw: tops bent by the push, green blades lighter where pushed.
      const Color bend = mesh.ColorAt(i);
      // In grass meshes, red above 0.5 marks a corner that bends, with green and blue as its push
      // along x and z. A push of (0.6, 0.8) moves it by (0.36, 0, 0.48) and gives m = 1, hence the
      // colour (0.75, 0.95, 0.5). Other corners stay put in a fixed dark green. Both colours
      // replace the tinted one.
      if (bend.r > 0.5f) {
        corners[i].world += Vector3(bend.g, 0.0f, bend.b) * 0.6f;
        const float m = std::min(1.0f, std::sqrt(bend.g * bend.g + bend.b * bend.b));
        corners[i].color = Color(0.3f + 0.45f * m, 0.75f + 0.2f * m, 0.2f + 0.3f * m, 1.0f);
      } else {
        corners[i].color = Color(0.12f, 0.38f, 0.1f, 1.0f);
      }
    }
    // Projected after the bend, so clipping and drawing see the moved corner.
    corners[i].screen = view.camera.WorldToScreenPoint(corners[i].world);
  }
  std::vector<MeshCorner> kept;
  // Comparing i + 2 leaves out an incomplete triangle at the end of the index list.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const size_t index[3] = {static_cast<size_t>(triangles[i]), static_cast<size_t>(triangles[i + 1]),
                             static_cast<size_t>(triangles[i + 2])};
    // A negative index becomes a huge value in the cast to size_t, so this one test rejects both
    // ends of the range.
    if (index[0] >= corners.size() || index[1] >= corners.size() || index[2] >= corners.size()) continue;
    const MeshCorner* in[3] = {&corners[index[0]], &corners[index[1]], &corners[index[2]]};
    // A triangle is dropped only when all three corners lie beyond the same plane. The negated
    // comparisons count NaN distances as outside.
    bool allFar = true, allNear = true;
    for (const MeshCorner* c : in) {
      allFar = allFar && !(c->screen.z <= farPlane);
      allNear = allNear && !(c->screen.z >= nearPlane);
    }
    if (allFar || allNear) continue;
    // The part in front of the near plane (distance is affine in world space, so edges are cut there);
    // a triangle reaching past the far plane is kept whole.
    kept.clear();
    // Walks the edges in order, keeping each corner in front and adding a point where an edge
    // crosses the plane. One corner behind leaves four corners, two behind leave three.
    for (size_t k = 0; k < 3; ++k) {
      const MeshCorner& a = *in[k];
      const MeshCorner& b = *in[(k + 1) % 3];
      const bool aIn = a.screen.z >= nearPlane, bIn = b.screen.z >= nearPlane;
      if (aIn) kept.push_back(a);
      if (aIn == bIn) continue;
      // The fraction along the edge where the distance equals the near plane: with the plane at 1
      // and distances 3 and -1, it is 2 / 4 = 0.5. The ends lie on different sides, so the divisor
      // is not zero.
      const float f = (a.screen.z - nearPlane) / (a.screen.z - b.screen.z);
      MeshCorner cut;
      cut.world = Vector3::LerpUnclamped(a.world, b.world, f);
      // The cut point is projected from its world position, since a blend of screen positions
      // would be wrong under perspective and meaningless for a corner behind the camera.
      cut.screen = view.camera.WorldToScreenPoint(cut.world);
      cut.color = Color::LerpUnclamped(a.color, b.color, f);
      kept.push_back(cut);
    }
    if (kept.size() < 3) continue;
    // The pieces of one triangle share the mean depth of its kept corners, so they sort as a unit.
    float depth = 0.0f;
    for (const MeshCorner& c : kept) depth += c.screen.z;
    depth /= static_cast<float>(kept.size());
    // Splits the kept outline into a fan around its first corner: four corners give 0-1-2 and
    // 0-2-3.
    for (size_t j = 1; j + 1 < kept.size(); ++j) {
      const MeshCorner* face[3] = {&kept[0], &kept[j], &kept[j + 1]};
      RenderItem item;
      Place(view, renderer, t, item);
      item.kind = RenderItemKind::Triangle;
      float x0 = face[0]->screen.x, x1 = x0, y0 = face[0]->screen.y, y1 = y0;
      for (size_t k = 0; k < 3; ++k) {
        item.points[k] = Vector2(face[k]->screen.x, face[k]->screen.y);
        item.colors[k] = face[k]->color;
        x0 = std::min(x0, face[k]->screen.x), x1 = std::max(x1, face[k]->screen.x);
        y0 = std::min(y0, face[k]->screen.y), y1 = std::max(y1, face[k]->screen.y);
      }
      // The position is the centre of the screen box; the shape itself is in the points.
      item.position = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
      item.key.depth = depth;
      if (!view.Overlaps(Rect::MinMaxRect(x0, y0, x1, y1))) continue;
      out.push_back(std::move(item));
    }
  }
}

// Masks are collected for one view at a time because both their rectangles and their visibility
// depend on the camera.
std::vector<MaskBox> MasksOf(const View& view) {
  std::vector<MaskBox> masks;
  for (size_t i = 0; i < RenderRegistry::rendererCount(); ++i) {
    const auto* mask = dynamic_cast<const SpriteMask*>(RenderRegistry::slotAt(i).renderer);
    if (mask == nullptr || !mask->isActiveAndEnabled() || mask->sprite() == nullptr ||
        !view.camera.Sees(mask->sceneObject().layer()))
      continue;
    masks.push_back({mask, view.ScreenRect(mask->bounds())});
  }
  return masks;
}

View ViewOf(const Camera& camera) {
  Rect pixels = camera.pixelRect();
  // At least one pixel each way, so a screen without a size still gives a real rectangle to
  // compare with.
  Rect whole = Rect(0, 0, float(std::max<int32_t>(Screen::width(), 1)), float(std::max<int32_t>(Screen::height(), 1)));
  return View{camera, pixels, !(pixels == whole), camera.pixelsPerUnit(), camera.transform().eulerAngles().z};
}

/// The items one renderer makes for one camera.
void AddRenderer(const View& view, const Renderer& renderer, const std::vector<MaskBox>& masks,
                 std::vector<RenderItem>& out) {
  // A disabled or unseen renderer adds nothing, which is how its slot ends up empty when it is
  // redone.
  if (!renderer.isActiveAndEnabled() || !view.camera.Sees(renderer.sceneObject().layer())) return;
  // The concrete type picks the builder, and a type outside this chain adds no items. A new kind
  // of renderer needs a branch here.
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
    AddSprite(view, *sprite, masks, out);
  } else if (const auto* text = dynamic_cast<const TextMesh*>(&renderer)) {
    AddText(view, *text, out);
  } else if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(&renderer)) {
    AddParticles(view, *particles, out);
  } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
    AddLine(view, *line, out);
  } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
    AddMesh(view, *mesh, out);
  }
}

/// What a camera's items depend on besides the renderers themselves.
struct CameraState {
  int32_t id = 0;
  // The change stamp of the camera's transform chain.
  uint64_t placed = 0;
  bool orthographic = true;
  float size = 0, nearPlane = 0, farPlane = 0, depth = 0;
  int32_t cullingMask = 0;
  Rect rect;
  float fieldOfView = 0;
  Matrix4x4 view, projection;
  // The default comparison covers every member, so a field added here takes part in the reuse test
  // once CurrentFrameState fills it.
  bool operator==(const CameraState&) const = default;
};

/// Everything that, unchanged, lets a frame reuse the last list as it stands.
struct FrameState {
  // Counters are compared instead of contents, so the test costs the same however many renderers
  // there are, growing only with the number of cameras.
  uint64_t transforms = 0;
  uint64_t renderers = 0;
  uint64_t registry = 0;
  uint64_t sortingLayers = 0;
  uint64_t meshes = 0;
  int32_t screenWidth = 0, screenHeight = 0;
  std::vector<CameraState> cameras;
  bool operator==(const FrameState&) const = default;
};

struct Cache {
  std::vector<RenderItem> items;
  // The state seen at the end of the last pass, against which the next call compares.
  FrameState last;
  bool valid = false;
  bool liveParticles = false;  // particles move every frame: such a frame is never reused
  uint64_t maskVersion = 0;
  // Goes up each time the list is gathered anew, so an equal value means the same list.
  uint64_t version = 0;
};

// The one cache shared by the calls below, created on first use.
Cache& cache() {
  static Cache instance;
  return instance;
}

FrameState CurrentFrameState(const std::vector<Camera*>& cameras) {
  FrameState state;
  state.transforms = Transform::changeCount();
  state.renderers = Renderer::changeCount();
  state.registry = RenderRegistry::version();
  state.sortingLayers = SortingLayers::version();
  state.meshes = Mesh::changeCount();
  state.screenWidth = Screen::width();
  state.screenHeight = Screen::height();
  // The values follow the member order of CameraState, so the two must be changed together.
  for (const Camera* camera : cameras)
    state.cameras.push_back({camera->GetInstanceID(), camera->transform().chainChangeStamp(), camera->orthographic(),
                             camera->orthographicSize(), camera->nearClipPlane(), camera->farClipPlane(),
                             camera->depth(), camera->cullingMask(), camera->rect(), camera->fieldOfView(),
                             camera->worldToCameraMatrix(), camera->projectionMatrix()});
  return state;
}

bool IsParticleRenderer(const Renderer& renderer) {
  return dynamic_cast<const ParticleSystemRenderer*>(&renderer) != nullptr;
}

// A playing system with no particles yet counts too, since it may emit at its next update.
bool HasLiveParticles(const Renderer& renderer) {
  if (!IsParticleRenderer(renderer)) return false;
  const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
  return system != nullptr && system->IsAlive();
}

}  // namespace

// Orders by camera depth, then sorting layer, then order in layer. Within those, the farther item
// comes first, so distance 10 is painted before distance 5 and the nearer one covers it.
bool RenderDrawsBefore(const RenderSortKey& a, const RenderSortKey& b) {
  float ca = NoNan(a.cameraDepth), cb = NoNan(b.cameraDepth);
  if (ca != cb) return ca < cb;
  if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
  if (a.orderInLayer != b.orderInLayer) return a.orderInLayer < b.orderInLayer;
  return NoNan(a.depth) > NoNan(b.depth);
}

// Ties are settled by camera and then renderer id, so the result does not depend on registration
// order. Being stable, the sort keeps the items of one renderer, such as its particles, in the
// order they were made.
void SortDrawList(std::vector<RenderItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const RenderItem& a, const RenderItem& b) {
    if (RenderDrawsBefore(a.key, b.key)) return true;
    if (RenderDrawsBefore(b.key, a.key)) return false;
    if (a.cameraId != b.cameraId) return a.cameraId < b.cameraId;
    return a.rendererId < b.rendererId;
  });
}

// Builds from scratch for one camera and leaves slots, dirty marks and the cached list untouched.
// A disabled camera gives an empty list.
std::vector<RenderItem> BuildDrawList(const Camera& camera) {
  std::vector<RenderItem> out;
  if (!camera.isActiveAndEnabled()) return out;
  View view = ViewOf(camera);
  std::vector<MaskBox> masks = MasksOf(view);
  for (size_t i = 0; i < RenderRegistry::rendererCount(); ++i)
    AddRenderer(view, *RenderRegistry::slotAt(i).renderer, masks, out);
  SortDrawList(out);
  return out;
}

// Returns a reference into the cache, whose contents a later call may replace; copy the list to
// keep it.
const std::vector<RenderItem>& CurrentDrawList() {
  Cache& c = cache();
  std::vector<Camera*> cameras = Camera::allCameras();
  FrameState now = CurrentFrameState(cameras);
  if (c.valid && !c.liveParticles && now == c.last) return c.items;

  // Whatever every item depends on: a change there redoes every renderer.
  const bool everything = !c.valid || now.cameras != c.last.cameras || now.sortingLayers != c.last.sortingLayers ||
                          now.screenWidth != c.last.screenWidth || now.screenHeight != c.last.screenHeight;
  // A moved or changed mask changes what it clips: redo everything too (masks are few and rarely move).
  bool masksChanged = false;
  for (size_t i = 0; i < RenderRegistry::rendererCount() && !masksChanged; ++i) {
    const RenderSlot& slot = RenderRegistry::slotAt(i);
    if (dynamic_cast<const SpriteMask*>(slot.renderer) == nullptr) continue;
    // The mask's own slot serves as its record: never built, marked dirty, moved since it was
    // built, or put on another layer.
    masksChanged = !slot.built || slot.renderer->dirty() ||
                   slot.renderer->transform().chainChangeStamp() > slot.builtAt ||
                   slot.layer != slot.renderer->sceneObject().layer();
  }
  // The loop can look only at masks registered now, so the registry's mask counter is compared as
  // well.
  masksChanged = masksChanged || RenderRegistry::maskVersion() != c.maskVersion;

  // The two vectors run in parallel: masks[v] holds the boxes for views[v].
  std::vector<View> views;
  std::vector<std::vector<MaskBox>> masks;
  for (const Camera* camera : cameras) {
    views.push_back(ViewOf(*camera));
    masks.push_back(MasksOf(views.back()));
  }

  // A change in the registry alone calls for a new gathering, even when no remaining slot is
  // stale.
  bool rebuilt = now.registry != c.last.registry;
  bool liveParticles = false;
  // Taken before any slot is redone, so a transform that changes during the pass still compares as
  // newer next time.
  const uint64_t stamp = Transform::changeCount();
  for (size_t i = 0; i < RenderRegistry::rendererCount(); ++i) {
    RenderSlot& slot = RenderRegistry::slotAt(i);
    Renderer& renderer = *slot.renderer;
    const bool particles = HasLiveParticles(renderer);
    liveParticles = liveParticles || particles;
    // Particles move on their own: their items are redone while they live, and once more to clear them.
    const bool particlesMoved = particles || (!slot.items.empty() && IsParticleRenderer(renderer));
    // The mesh counter is shared by all meshes, so a change to one redoes every mesh renderer.
    const bool meshMoved = now.meshes != c.last.meshes && dynamic_cast<const MeshRenderer*>(&renderer) != nullptr;
    const bool stale = everything || masksChanged || !slot.built || particlesMoved || meshMoved || renderer.dirty() ||
                       renderer.transform().chainChangeStamp() > slot.builtAt ||
                       slot.layer != renderer.sceneObject().layer();
    if (!stale) continue;
    slot.items.clear();
    // A slot holds the items of one renderer for all cameras together; cameraId tells them apart.
    // AddRenderer only appends, hence the clear before it.
    for (size_t v = 0; v < views.size(); ++v) AddRenderer(views[v], renderer, masks[v], slot.items);
    slot.builtAt = stamp;
    slot.layer = renderer.sceneObject().layer();
    slot.built = true;
    // Cleared once the new items are in, otherwise the renderer would count as stale in every
    // pass.
    renderer.ClearDirty();
    rebuilt = true;
  }

  if (rebuilt || !c.valid) {
    // Fresh and reused slots are gathered alike. The slots keep their own copies, so later passes
    // can reuse them.
    c.items.clear();
    for (size_t i = 0; i < RenderRegistry::rendererCount(); ++i) {
      const RenderSlot& slot = RenderRegistry::slotAt(i);
      c.items.insert(c.items.end(), slot.items.begin(), slot.items.end());
    }
    SortDrawList(c.items);
    ++c.version;
  }
  // Counted after the pass: clearing the marks above moved no counter, but a pass is over only now.
  c.last = CurrentFrameState(cameras);
  // Remembered for the next call: after the last particle dies, this still blocks the early return
  // once, and that pass empties the slot.
  c.liveParticles = liveParticles;
  c.maskVersion = RenderRegistry::maskVersion();
  c.valid = true;
  return c.items;
}

uint64_t DrawListVersion() { return cache().version; }

// Returns a copy of the cached list, which later passes do not alter.
std::vector<RenderItem> BuildDrawList() { return CurrentDrawList(); }

}  // namespace Vantor::platform
