/*
 * Steps the shared post effects once per frame, then builds one text line from PostFXUtils' effect
 * and request lists and from the blits the render log has gained since the last frame. That line
 * goes to the TextMesh of direct children and, at a limited rate, to the log. GrassPush works
 * apart from this: it looks the grass field up once in Start and sends its force there in each
 * Update.
 */
#include "scene_effects/SceneEffectsHost.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/RenderRecord.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "scene_effects/InteractGrassUtils.h"
#include "scene_effects/PostFXEffects.h"
#include "scene_effects/PostFXUtils.h"

namespace Vantor {

void PostFXHost::Start() { PostFXUtils::initPostFX(&sceneObject()); }

void PostFXHost::Update() {
  // Stepping comes before the list is read, so the line shows which effects are active after this
  // frame's step.
  PostFXUtils::update(platform::Time::deltaTime());
  std::string active;
  for (const auto& fx : PostFXUtils::_fxList) {
    if (!fx || !fx->active) continue;
    if (!active.empty()) active += ",";
    const PostFXInstance* p = fx.get();
    active += dynamic_cast<const PostFXBloom*>(p)          ? "bloom"
              : dynamic_cast<const PostFXCA*>(p)           ? "ca"
              : dynamic_cast<const PostFXDOF*>(p)          ? "dof"
              : dynamic_cast<const PostFXRadialBlur*>(p)   ? "radial"
              : dynamic_cast<const PostFXShaft*>(p)        ? "shaft"
              : dynamic_cast<const PostFXSampleScreen*>(p) ? "sample"
                                                           : "fx";
  }
  // The log drops its older half when full; then count from its start again.
  const auto& records = platform::RenderLog::records();
  if (seen_ > records.size()) seen_ = 0;
  std::string passes;
  int32_t shown = 0;
  // Only blits count towards the eight; other record kinds are passed over. As seen_ then jumps to
  // the end of the log, blits past the eighth are not carried into the next frame's line.
  for (size_t i = seen_; i < records.size() && shown < 8; ++i) {
    const platform::RenderRecord& r = records[i];
    if (r.kind != platform::RenderRecordKind::Blit) continue;
    passes += platform::Format(" {0}:{1}", r.shader.empty() ? std::string("copy") : r.shader, r.pass);
    ++shown;
  }
  seen_ = records.size();
  line_ = platform::Format("post: {0} | requests {1} | passes{2}", active.empty() ? std::string("none") : active,
                           PostFXUtils::_postFXReqs.size(), passes.empty() ? std::string(" none") : passes);
  for (platform::Transform* child : transform().children())
    if (auto* label = child->sceneObject().GetComponent<platform::TextMesh>()) label->set_text(line_);
  // The window draws no world text, so the line also goes to the log, at most once a second.
  const float now = platform::Time::unscaledTime();
  // loggedAt_ starts at -1, so a line at time 0 already passes (0 - -1 = 1). The text is compared
  // with the last line logged, not with last frame's, so a change within the second is still
  // logged later if it lasts.
  if (now - loggedAt_ >= 1.0f && line_ != logged_) {
    loggedAt_ = now;
    logged_ = line_;
    platform::Log::Info(line_);
  }
}

void GrassPush::Start() {
  grass_ = platform::SceneObject::FindObjectOfType<InteractGrassUtils>();
  if (InteractGrassUtils* grass = grass_.get(); grass != nullptr && grass->grassCount == 0) grass->genGrass();
}

void GrassPush::Update() {
  // Tested in each frame, because Start may have found no field.
  if (InteractGrassUtils* grass = grass_.get()) grass->addForce(transform().position(), power, range, lerp);
}

void GrassPush::Serialize(platform::FieldSet& fields) {
  fields.Field("power", power);
  fields.Field("range", range);
  fields.Field("lerp", lerp);
}

}  // namespace Vantor
