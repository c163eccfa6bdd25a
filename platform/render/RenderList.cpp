#include "platform/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

float NoNan(float v) { return std::isnan(v) ? 0.0f : v; }

bool Empty(const Rect& r) { return !(r.width > 0.0f) || !(r.height > 0.0f); }

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

/// What one camera needs while it turns renderers into items.
struct View {
  const Camera& camera;
  Rect pixelRect;
  bool partial;
  float pixelsPerUnit;
  float rotation;

  /// A world box as a screen rectangle (from its four corners in the XY plane).
  Rect ScreenRect(const Bounds& box) const {
    Vector3 mn = box.min(), mx = box.max();
    Vector3 first = camera.WorldToScreenPoint(mn);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i = 1; i < 4; ++i) {
      Vector3 s = camera.WorldToScreenPoint(Vector3((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, mn.z));
      x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }
  bool InClipRange(float depth) const { return depth >= camera.nearClipPlane() && depth <= camera.farClipPlane(); }
  /// Sees the screen rectangle: overlapping the camera's part of the screen (a point-sized one touching it).
  bool Overlaps(const Rect& r) const {
    return r.xMax() >= pixelRect.xMin() && r.xMin() <= pixelRect.xMax() && r.yMax() >= pixelRect.yMin() &&
           r.yMin() <= pixelRect.yMax();
  }
};

struct MaskBox {
  const SpriteMask* mask;
  Rect screen;
};

void Place(const View& view, const Renderer& renderer, const Transform& t, RenderItem& item) {
  Vector3 at = t.position();
  Vector3 screen = view.camera.WorldToScreenPoint(at);
  item.rendererId = renderer.GetInstanceID();
  item.cameraId = view.camera.GetInstanceID();
  item.position = {screen.x, screen.y};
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
  for (const MaskBox& box : masks) {
    if (!box.mask->Affects(renderer.sortingLayerValue(), renderer.sortingOrder())) continue;
    area = any ? Union(area, box.screen) : box.screen;
    any = true;
  }
  if (!any) return false;
  item.clip = item.clipped ? Intersect(item.clip, area) : area;
  item.clipped = true;
  return !Empty(item.clip);
}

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
  item.size = {std::fabs(size.x * scale.x) * view.pixelsPerUnit, std::fabs(size.y * scale.y) * view.pixelsPerUnit};
  // A flip (or a negative scale) mirrors the picture about its pivot, so the pivot moves to the other side.
  item.flipX = renderer.flipX() != (scale.x < 0.0f);
  item.flipY = renderer.flipY() != (scale.y < 0.0f);
  Vector2 pivot = sprite->normalizedPivot();
  item.pivot = {item.flipX ? 1.0f - pivot.x : pivot.x, item.flipY ? 1.0f - pivot.y : pivot.y};
  item.color = renderer.color() * renderer.sharedMaterial().color();
  if (!ApplyMasks(renderer, renderer.maskInteraction(), masks, item)) return;
  out.push_back(std::move(item));
}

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
  item.size = {std::fabs(size.x * scale.x) * view.pixelsPerUnit, std::fabs(size.y * scale.y) * view.pixelsPerUnit};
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
  Vector3 scale = local ? t.lossyScale() : Vector3::one();
  Color tint = renderer.tint() * renderer.sharedMaterial().color();
  for (const Particle& p : system->particles()) {
    Vector3 at = local ? t.TransformPoint(p.position) : p.position;
    RenderItem item;
    Place(view, renderer, t, item);
    Vector3 screen = view.camera.WorldToScreenPoint(at);
    item.position = {screen.x, screen.y};
    item.rotation = 0.0f;
    item.key.depth = screen.z;
    if (!view.InClipRange(item.key.depth)) continue;
    item.kind = RenderItemKind::Particle;
    item.texture = renderer.texture();
    item.size = {std::fabs(p.size * scale.x) * view.pixelsPerUnit, std::fabs(p.size * scale.y) * view.pixelsPerUnit};
    Rect quad(item.position.x - item.size.x * 0.5f, item.position.y - item.size.y * 0.5f, item.size.x, item.size.y);
    if (!view.Overlaps(quad)) continue;
    item.color = p.color * tint;
    out.push_back(std::move(item));
  }
}

}  // namespace

bool RenderDrawsBefore(const RenderSortKey& a, const RenderSortKey& b) {
  float ca = NoNan(a.cameraDepth), cb = NoNan(b.cameraDepth);
  if (ca != cb) return ca < cb;
  if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
  if (a.orderInLayer != b.orderInLayer) return a.orderInLayer < b.orderInLayer;
  return NoNan(a.depth) > NoNan(b.depth);
}

void SortDrawList(std::vector<RenderItem>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const RenderItem& a, const RenderItem& b) { return RenderDrawsBefore(a.key, b.key); });
}

std::vector<RenderItem> BuildDrawList(const Camera& camera) {
  std::vector<RenderItem> out;
  if (!camera.isActiveAndEnabled()) return out;
  Rect pixels = camera.pixelRect();
  Rect whole = Rect(0, 0, float(std::max<int32_t>(Screen::width(), 1)), float(std::max<int32_t>(Screen::height(), 1)));
  View view{camera, pixels, !(pixels == whole), camera.pixelsPerUnit(), camera.transform().eulerAngles().z};

  std::vector<MaskBox> masks;
  for (const SpriteMask* mask : SceneObject::FindObjectsOfType<SpriteMask>()) {
    if (!mask->isActiveAndEnabled() || mask->sprite() == nullptr || !camera.Sees(mask->sceneObject().layer())) continue;
    masks.push_back({mask, view.ScreenRect(mask->bounds())});
  }

  for (const Renderer* renderer : SceneObject::FindObjectsOfType<Renderer>()) {
    if (!renderer->isActiveAndEnabled() || !camera.Sees(renderer->sceneObject().layer())) continue;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
      AddSprite(view, *sprite, masks, out);
    } else if (const auto* text = dynamic_cast<const TextMesh*>(renderer)) {
      AddText(view, *text, out);
    } else if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(renderer)) {
      AddParticles(view, *particles, out);
    }
  }
  SortDrawList(out);
  return out;
}

std::vector<RenderItem> BuildDrawList() {
  std::vector<RenderItem> out;
  for (const Camera* camera : Camera::allCameras()) {
    std::vector<RenderItem> items = BuildDrawList(*camera);
    out.insert(out.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }
  SortDrawList(out);
  return out;
}

}  // namespace Vantor::platform
