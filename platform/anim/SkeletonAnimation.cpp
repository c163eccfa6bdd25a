/*
 * Ties the skeletal player to a scene object: the names read from a template become skeleton data
 * on waking and a running animation on start.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace Vantor::platform {

void SkeletonAnimation::Serialize(FieldSet& fields) {
  fields.Field("skeletonData", skeletonDataName);
  fields.Field("animationName", animationName);
  fields.Field("loop", loop);
  fields.Field("timeScale", timeScale);
  fields.Field("unscaledTime", unscaledTime);
}

void SkeletonAnimation::Awake() {
  // Data handed over in code before waking wins over the template's name.
  if (!state_.data() && !skeletonDataName.empty()) {
    auto data = AnimationLibrary::FindSkeleton(skeletonDataName);
    if (!data) Log::Error("SkeletonAnimation: no skeleton data named \"" + skeletonDataName + "\"");
    state_.set_data(std::move(data));
  }
}

void SkeletonAnimation::Start() {
  // Keeps an entry that code already put on track 0.
  if (!animationName.empty() && !state_.GetCurrent(0)) state_.SetAnimation(0, animationName, loop);
}

}  // namespace Vantor::platform
