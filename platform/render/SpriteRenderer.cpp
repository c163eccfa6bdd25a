/*
 * Keeps the state a sprite is drawn with and works out its local and world boxes. Setters return
 * early on an unchanged value, so MarkDirty runs only for a real change. Names read by Serialize
 * become sprites through one process-wide resolver, which must be set before reading if they are
 * to be found. In Simple mode the sprite dictates the size; in the other modes size_ does.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

SpriteRenderer::SpriteResolver& resolver() {
  // A function-local static is built on first use, so the resolver can be set even while other
  // files' globals are initialising.
  static SpriteRenderer::SpriteResolver instance;
  return instance;
}

}  // namespace

void SpriteRenderer::SetSpriteResolver(SpriteResolver r) { resolver() = std::move(r); }

Sprite* SpriteRenderer::ResolveSprite(std::string_view name) {
  if (name.empty() || !resolver()) return nullptr;
  return resolver()(name);
}

void SpriteRenderer::set_sprite(Sprite* sprite) {
  // The name is compared too: after Serialize it may hold the template's text, and setting the
  // same sprite again then switches it to the sprite's own name.
  if (sprite_.get() == sprite && (sprite == nullptr || spriteName_ == sprite->name())) return;
  sprite_ = sprite;
  spriteName_ = sprite != nullptr ? sprite->name() : std::string();
  if (drawMode_ == SpriteDrawMode::Simple && sprite != nullptr) size_ = sprite->worldSize();
  MarkDirty();
}

void SpriteRenderer::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkDirty();
}

void SpriteRenderer::set_flipX(bool flip) {
  if (flip == flipX_) return;
  flipX_ = flip;
  MarkDirty();
}

void SpriteRenderer::set_flipY(bool flip) {
  if (flip == flipY_) return;
  flipY_ = flip;
  MarkDirty();
}

void SpriteRenderer::set_drawMode(SpriteDrawMode mode) {
  if (mode == drawMode_) return;
  drawMode_ = mode;
  if (mode == SpriteDrawMode::Simple && sprite() != nullptr) size_ = sprite()->worldSize();
  MarkDirty();
}

void SpriteRenderer::set_size(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  MarkDirty();
}

void SpriteRenderer::set_maskInteraction(SpriteMaskInteraction interaction) {
  if (interaction == maskInteraction_) return;
  maskInteraction_ = interaction;
  MarkDirty();
}

Vector2 SpriteRenderer::drawSize() const {
  const Sprite* s = sprite();
  if (drawMode_ == SpriteDrawMode::Simple) return s != nullptr ? s->worldSize() : Vector2();
  return size_;
}

Bounds SpriteRenderer::localBounds() const {
  const Sprite* s = sprite();
  if (s == nullptr) return Bounds(Vector3::zero(), Vector3::zero());
  if (drawMode_ == SpriteDrawMode::Simple) return s->bounds();
  Vector2 pivot = s->normalizedPivot();
  // The box centre is offset from the pivot, which sits at the local origin. A 4 × 2 size with
  // pivot (0, 0.5) gives centre (2, 0).
  Vector3 center((0.5f - pivot.x) * size_.x, (0.5f - pivot.y) * size_.y, 0.0f);
  return Bounds(center, Vector3(size_.x, size_.y, 0.0f));
}

Bounds SpriteRenderer::bounds() const {
  if (sprite() == nullptr) return Renderer::bounds();
  return TransformBounds(transform(), localBounds());
}

void SpriteRenderer::Serialize(FieldSet& fields) {
  Renderer::Serialize(fields);
  std::string name = spriteName_;
  fields.Field("sprite", name);
  if (fields.reading() && name != spriteName_) {
    Sprite* found = ResolveSprite(name);
    // With no resolver set, a missing sprite is expected and stays silent.
    if (!name.empty() && found == nullptr && resolver())
      Log::Warning(Format("Sprite {0} not found for {1}", name, sceneObject().name()));
    set_sprite(found);
    spriteName_ = name;
  }
  // Values pass through locals and the setters, so reading back equal values marks nothing dirty.
  Color color = color_;
  fields.Field("color", color);
  bool flipX = flipX_, flipY = flipY_;
  fields.Field("flipX", flipX);
  fields.Field("flipY", flipY);
  SpriteDrawMode mode = drawMode_;
  fields.Field("drawMode", mode);
  Vector2 size = size_;
  fields.Field("size", size);
  SpriteMaskInteraction interaction = maskInteraction_;
  fields.Field("maskInteraction", interaction);
  if (fields.reading()) {
    set_color(color);
    set_flipX(flipX);
    set_flipY(flipY);
    // Mode goes before size, because switching to Simple overwrites size_ with the sprite's size.
    // The size read is applied only in the other modes.
    set_drawMode(mode);
    if (mode != SpriteDrawMode::Simple) set_size(size);
    set_maskInteraction(interaction);
  }
}

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
  Vector3 mn = local.min(), mx = local.max();
  // Starting at a real corner rather than an empty box keeps the world origin out of the result.
  Bounds out(transform.TransformPoint(mn), Vector3::zero());
  for (int i = 1; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick max or min for x, y and z: i = 5 is max x, min y, max z.
    Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    out.Encapsulate(transform.TransformPoint(corner));
  }
  return out;
}

}  // namespace Vantor::platform
