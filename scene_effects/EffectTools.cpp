/*
 * Animates small scene effects frame by frame: delayed children, scrolling and sheet textures,
 * ribbons, movement, blinking particles, post effect requests and water ripples. Enabling a
 * component reaches its restart() through the base class and disabling it reaches end(), while
 * Update advances the state in between by the frame's delta time. The two texture scrollers also
 * override OnDisable, calling the base first and then putting the texture offset back.
 * EffectMountTool stands outside this scheme and just rebuilds a text each frame.
 */
#include "scene_effects/EffectTools.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderNames.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/PostFXUtils.h"

namespace Vantor {

using platform::Time;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

namespace {

float Dt() { return Time::deltaTime(); }

// A scroll component past 10 in size moves 10 back towards 0, so offsets stay small.
float Wrap(float v) {
  // Ten is a whole number of texture repeats, so on a repeating texture the jump doesn't show:
  // 10.2 becomes 0.2. One call takes off a single 10, so 25 becomes 15.
  if (std::fabs(v) > 10.0f) v -= v > 0.0f ? 10.0f : -10.0f;
  return v;
}

void SetChildrenActive(platform::Transform& parent, bool active) {
  for (platform::Transform* child : parent.children()) child->sceneObject().SetActive(active);
}

}  // namespace

// The overrides below call this first, so the label is kept beside their own fields. Running state
// such as timers is not listed in them.
void EffectTool::Serialize(platform::FieldSet& fields) { fields.Field("toolName", toolName); }

// ---- EffectDelay ----

void EffectDelay::restart() {
  // Only the children are switched, never the component's own object. With no delay the children
  // keep whatever state they have, and done() is true at once.
  if (delayTime > 0.0f) {
    timer_ = delayTime;
    SetChildrenActive(transform(), false);
    done_ = false;
  } else {
    done_ = true;
  }
}

void EffectDelay::Update() {
  if (done_) return;
  timer_ -= Dt();
  if (timer_ > 0.0f) return;
  SetChildrenActive(transform(), true);
  done_ = true;
}

void EffectDelay::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("delayTime", delayTime);
}

// ---- EffectDetailCtrl ----

void EffectDetailCtrl::restart() {
  // The shared flag is read only here, so a change to it shows the next time the component is
  // enabled.
  for (const auto& part : detailParts)
    if (part && part->activeSelf() != showDetail) part->SetActive(showDetail);
}

// ---- EffectImageUV ----

void EffectImageUV::Awake() { scroll_ = {scrollStartX, scrollStartY}; }

void EffectImageUV::restart() { scroll_ = {scrollStartX, scrollStartY}; }

void EffectImageUV::Update() {
  scroll_ += Vector2(scrollSpeedX, scrollSpeedY) * Dt();
  Apply(scroll_);
}

void EffectImageUV::OnDisable() {
  EffectTool::OnDisable();
  // The scroll goes back to its start values, but the material is left at offset zero, not at the
  // start offset.
  scroll_ = {scrollStartX, scrollStartY};
  Apply(Vector2::zero());
}

void EffectImageUV::Apply(Vector2 offset) {
  auto* image = sceneObject().GetComponent<platform::Image>();
  if (image == nullptr) return;
  // The image scrolls its own material, never the shared default one.
  if (image->material() == nullptr) image->set_material(std::make_shared<platform::Material>());
  image->material()->set_mainTextureOffset(offset);
}

void EffectImageUV::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("scrollStartX", scrollStartX);
  fields.Field("scrollStartY", scrollStartY);
  fields.Field("scrollSpeedX", scrollSpeedX);
  fields.Field("scrollSpeedY", scrollSpeedY);
}

// ---- EffectLink ----

void EffectLink::Start() {
  // Update gives up without a mesh filter, so one is added here if the object has none.
  auto* filter = sceneObject().GetComponent<platform::MeshFilter>();
  if (filter == nullptr) filter = sceneObject().AddComponent<platform::MeshFilter>();
  (void)filter;
}

void EffectLink::Update() {
  platform::Transform* a = from.get();
  platform::Transform* b = to.get();
  auto* filter = sceneObject().GetComponent<platform::MeshFilter>();
  // With an end missing this returns before the mesh is cleared, so the last quad stays in place.
  if (a == nullptr || b == nullptr || filter == nullptr) return;
  const Vector3 p0 = a->position(), p1 = b->position();
  const Vector3 d = p1 - p0;
  Vector3 side;
  platform::Camera* camera = platform::Camera::main();
  if (!faceCamera || camera == nullptr) {
    // The cross product with up gives a horizontal side at right angles to the link. For d = (0,
    // 0, 4) it is (-4, 0, 0), normalized to (-1, 0, 0), and a width of 0.5 makes `half` (-0.25, 0,
    // 0).
    side = Vector3::Cross(d, Vector3::up()).normalized();
  } else {
    const Vector3 n = d.normalized();
    Vector3 c = camera->transform().position() - p0;
    // Taking away the part of the camera direction that runs along the link leaves the part at
    // right angles to it. A side perpendicular to both turns the ribbon's flat face to the camera.
    c = (c - n * Vector3::Dot(c, n)).normalized();
    side = Vector3::Cross(n, c).normalized();
  }
  const Vector3 half = side * (width * 0.5f);
  platform::Mesh& mesh = filter->mesh();
  mesh.Clear();
  mesh.set_vertices({p0 + half, p1 + half, p0 - half, p1 - half});
  std::vector<platform::Color> colors = meshColors;
  // Works on a copy, so the field keeps its length. Extra colours are cut and absent ones become
  // white, which matches the four vertices.
  colors.resize(4, platform::Color::white());
  mesh.set_colors(std::move(colors));
  mesh.set_uv({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  // The two triangles share the edge between vertices 1 and 2 and wind the same way, so both face
  // the same side.
  mesh.set_triangles({0, 1, 2, 1, 3, 2});
}

void EffectLink::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("from", from);
  fields.Field("to", to);
  fields.Field("width", width);
  fields.Field("faceCamera", faceCamera);
  fields.Field("meshColors", meshColors);
}

// ---- EffectMountTool ----

void EffectMountTool::Update() {
  // The text is built afresh each frame. An entry "Sword" under "Hand" turned 90 degrees about y
  // gives "Sword|Hand#0.00_90.00_0.00".
  output.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    platform::Transform* entry = list[i].get();
    if (entry == nullptr) continue;
    const platform::Transform* parent = entry->parent();
    // + 0 turns a negative zero into 0, so an upright entry reads "0.00", not "-0.00".
    const Vector3 e = entry->localEulerAngles() + Vector3::zero();
    output += platform::Format("{0}|{1}#{2:F2}_{3:F2}_{4:F2}", entry->sceneObject().name(),
                               parent != nullptr ? parent->sceneObject().name() : std::string("None"), e.x, e.y, e.z);
    if (i + 1 != list.size()) output += "|";
  }
}

// ---- EffectMove, EffectRotation ----

void EffectMove::Update() {
  transform().Translate(translationValue * Dt(), worldSpace ? platform::Space::World : platform::Space::Self);
}

void EffectMove::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("translationValue", translationValue);
  fields.Field("worldSpace", worldSpace);
}

void EffectRotation::Update() {
  transform().Rotate(rotationValue * Dt(), worldSpace ? platform::Space::World : platform::Space::Self);
}

void EffectRotation::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("rotationValue", rotationValue);
  fields.Field("worldSpace", worldSpace);
}

// ---- EffectParticleCtrl ----

void EffectParticleCtrl::Update() {
  // The timer starts at 0 and `active_` at true, so the first update stops the systems and begins
  // an off phase.
  timer_ -= Dt();
  if (timer_ > 0.0f) return;
  for (const auto& ps : psList) {
    if (!ps) continue;
    if (active_)
      ps->Stop();
    else
      ps->Play();
  }
  // `active_` still holds the phase that has just ended, so this picks the length of the next one
  // and must come before the flip. With activeTime 1 and randomRange 0.2 the next on phase lasts
  // between 0.8 and 1.2 seconds. One random draw serves the whole list.
  timer_ = (active_ ? deactiveTime : activeTime) + platform::Random::Range(-randomRange, randomRange);
  active_ = !active_;
}

void EffectParticleCtrl::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("psList", psList);
  fields.Field("activeTime", activeTime);
  fields.Field("deactiveTime", deactiveTime);
  fields.Field("randomRange", randomRange);
}

// ---- EffectPost ----

void EffectPost::restart() {
  // Visibility comes first because it can deactivate the object; the request is then taken only if
  // the component is still active. Passing the old key lets a repeated restart renew its request.
  SetVisible(activePostFX);
  if (activePostFX && isActiveAndEnabled()) key_ = PostFXUtils::getPostRequest(key_);
}

void EffectPost::end() {
  // The key stays for the next restart, which renews the same request.
  if (key_ > 0) PostFXUtils::disposePostRequest(key_);
}

void EffectPost::refreshPostState(bool value) {
  activePostFX = value;
  SetVisible(value);
}

void EffectPost::SetVisible(bool visible) {
  if (visible) {
    if (!hiddenByMe_) return;
    // The flag is cleared before activation because SetActive can enable this component again, and
    // that leads through restart() back into this method, which must then return early.
    hiddenByMe_ = false;
    sceneObject().SetActive(true);
  } else {
    // An object that something else has hidden is not marked, so a later SetVisible(true) does not
    // show it against that other owner's wish.
    if (hiddenByMe_ || !sceneObject().activeSelf()) return;
    hiddenByMe_ = true;
    sceneObject().SetActive(false);
  }
}

void EffectPost::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("activePostFX", activePostFX);
}

// ---- EffectTS ----

void EffectTS::Start() {
  total_ = to - from;
  if (isFixed) setTex(from, row);
}

void EffectTS::setTex(int32_t u, int32_t v) {
  auto* renderer = sceneObject().GetComponent<platform::Renderer>();
  if (renderer == nullptr || uvAnimationTileX <= 0 || uvAnimationTileY <= 0) return;
  const Vector2 size(1.0f / float(uvAnimationTileX), 1.0f / float(uvAnimationTileY));
  // A cell index past the end of the row runs on into the next one, and row 0 has the highest y
  // offset. On a 4 by 4 sheet, u = 5 and v = 0 give column 1 of the second row: offset (0.25,
  // 0.5).
  const Vector2 offset(float(u % uvAnimationTileX) * size.x, 1.0f - size.y - float(v + u / uvAnimationTileX) * size.y);
  renderer->material().SetTextureOffset(platform::RenderNames::MainTexture, offset);
  renderer->material().SetTextureScale(platform::RenderNames::MainTexture, size);
}

void EffectTS::Update() {
  if (isFixed || !(time > 0.0f)) return;
  timer_ += Dt();
  // The modulus is `total_` + 1 because `to` itself is shown too. With from 2, to 5 and time 1, a
  // timer of 0.5 gives int(1.5) = 1, so cell 3 is shown; at 1.0 it reaches cell 5.
  frame_ = from + int32_t(timer_ * float(total_) / time) % (total_ + 1);
  setTex(frame_, row);
}

void EffectTS::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("uvAnimationTileX", uvAnimationTileX);
  fields.Field("uvAnimationTileY", uvAnimationTileY);
  fields.Field("isFixed", isFixed);
  fields.Field("row", row);
  fields.Field("from", from);
  fields.Field("to", to);
  fields.Field("time", time);
}

// ---- EffectUV ----

void EffectUV::Awake() {
  auto* renderer = sceneObject().GetComponent<platform::Renderer>();
  // A sprite renderer's texture is its sprite's; other renderers need one on their material.
  const auto* sprite = dynamic_cast<platform::SpriteRenderer*>(renderer);
  const bool textured =
      renderer != nullptr && (renderer->sharedMaterial().GetTexture(platform::RenderNames::MainTexture) != nullptr ||
                              (sprite != nullptr && sprite->sprite() != nullptr));
  // Without a texture to scroll, `renderer_` stays null and the component switches itself off.
  // Update and OnDisable test the pointer for this reason.
  if (!textured) {
    set_enabled(false);
    return;
  }
  renderer_ = renderer;
  scroll_ = {scrollStartX, scrollStartY};
}

// Only the scroll position is reset; speeds that Stop has lowered stay as they are.
void EffectUV::restart() { scroll_ = {scrollStartX, scrollStartY}; }

void EffectUV::Stop(float time) {
  if (time <= 0.0f) {
    scrollSpeedX = scrollSpeedY = 0.0f;
    stopTime_ = 0.0f;
    return;
  }
  stopTime_ = time;
}

void EffectUV::Update() {
  if (renderer_ == nullptr) return;
  const float dt = Dt();
  if (stopTime_ > 0.0f) {
    const float rem = std::max(stopTime_ - dt, 0.0f);
    // Scaling by remaining over previous time makes the ramp linear although the starting speed
    // isn't stored. From speed 2 with 1 second left, steps of 0.25 give 1.5, then 1.0. The last
    // step has k = 0, so the speed ends at exactly 0.
    const float k = rem / stopTime_;
    scrollSpeedX *= k;
    scrollSpeedY *= k;
    stopTime_ = rem;
  }
  scroll_.x = Wrap(scroll_.x + scrollSpeedX * dt);
  scroll_.y = Wrap(scroll_.y + scrollSpeedY * dt);
  renderer_->material().set_mainTextureOffset(scroll_);
}

void EffectUV::OnDisable() {
  EffectTool::OnDisable();
  scroll_ = {scrollStartX, scrollStartY};
  if (renderer_ != nullptr) renderer_->material().set_mainTextureOffset(scroll_);
}

void EffectUV::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("scrollStartX", scrollStartX);
  fields.Field("scrollStartY", scrollStartY);
  fields.Field("scrollSpeedX", scrollSpeedX);
  fields.Field("scrollSpeedY", scrollSpeedY);
}

// ---- EffectGenRipple ----

void EffectGenRipple::restart() {
  // end() drops the texture, so each new enable creates one and hands it to the water again. The
  // material outlives end() and is made once.
  if (rt_ == nullptr) {
    rt_ = platform::RenderTexture::Create(RT_SIZE, RT_SIZE, 0);
    if (platform::Renderer* water = waterRenderer.get()) water->material().SetTexture("_RippleTex", rt_);
  }
  if (material_ == nullptr) {
    material_ = std::make_unique<platform::Material>(kShader);
    material_->SetVector("_RippleData", Vector4(frequency, scale, centralized, falloff));
  }
}

void EffectGenRipple::setDrop(Vector3 worldPos) {
  const Vector3 p = transform().position();
  // Maps the point to texture coordinates with the component at the centre and both axes reversed.
  // With width and height 10, a point 2 along x and -3 along z from it lands at (0.3, 0.8). The
  // age starts at 0.
  drops_.push_back(Vector4(0.5f - (worldPos.x - p.x) / width, 0.5f - (worldPos.z - p.z) / height, 0.0f, power));
}

void EffectGenRipple::Update() {
  if (demo && KingdomWalker::input != nullptr && KingdomWalker::input->GetKeyDown("Space")) setDrop(Vector3::zero());
  if (rt_ == nullptr || material_ == nullptr) return;
  // The active render target is shared state, so it is saved here and put back after drawing.
  const std::shared_ptr<platform::RenderTexture> previous = platform::RenderTexture::active();
  platform::RenderTexture::set_active(rt_);
  // Clearing happens even with no drops left, which wipes the last ripple from the texture.
  platform::GL::Clear(false, true, platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
  if (!drops_.empty()) {
    // Sent again while drops exist, so edits to these fields at run time take effect.
    material_->SetVector("_RippleData", Vector4(frequency, scale, centralized, falloff));
    const float dt = Dt();
    // Walking backwards lets erase shift only drops that were already handled.
    for (size_t i = drops_.size(); i-- > 0;) {
      Vector4& drop = drops_[i];
      drop.z += dt;
      if (drop.z > kDropLife) {
        drops_.erase(drops_.begin() + std::ptrdiff_t(i));
        continue;
      }
      // One material draws all the drops, so its drop vector must be set before each quad.
      material_->SetVector("_Drop1", drop);
      platform::GL::PushMatrix();
      platform::GL::LoadOrtho();
      platform::GL::DrawQuad(*material_, 0, 0.0f, 1.0f, 1.0f, 0.0f);
      platform::GL::PopMatrix();
    }
  }
  platform::RenderTexture::set_active(previous);
}

void EffectGenRipple::end() {
  if (rt_ == nullptr) return;
  rt_->Release();
  rt_ = nullptr;
}

void EffectGenRipple::Serialize(platform::FieldSet& fields) {
  EffectTool::Serialize(fields);
  fields.Field("RT_SIZE", RT_SIZE);
  fields.Field("width", width);
  fields.Field("height", height);
  fields.Field("frequency", frequency);
  fields.Field("scale", scale);
  fields.Field("power", power);
  fields.Field("centralized", centralized);
  fields.Field("falloff", falloff);
  fields.Field("waterRenderer", waterRenderer);
  fields.Field("demo", demo);
}

}  // namespace Vantor
