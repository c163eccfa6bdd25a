/*
 * Combines the canvas groups on and above an object into one state, and refreshes the selectables
 * below a group when it is switched on or off or when their interactable state may have changed.
 * Alpha and raycast blocking notify nobody.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Mathf.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Selectable.h"

namespace Vantor::platform {

void CanvasGroup::set_alpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

void CanvasGroup::set_interactable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  NotifySelectables();
}

void CanvasGroup::set_ignoreParentGroups(bool on) {
  if (on == ignoreParentGroups_) return;
  ignoreParentGroups_ = on;
  NotifySelectables();
}

CanvasGroup::State CanvasGroup::StateAt(const SceneObject& object) {
  State state;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->sceneObject().GetComponents<CanvasGroup>()) {
      // A disabled group neither adds its values nor ends the climb.
      if (!group->enabled()) continue;
      state.alpha *= group->alpha_;
      state.interactable = state.interactable && group->interactable_;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
      // The climb ends only after this object's remaining groups have counted too. An ignoring
      // group of alpha 0.5 below one of 0.4 gives 0.5, not 0.2.
      stop = stop || group->ignoreParentGroups_;
    }
    if (stop) break;
  }
  return state;
}

void CanvasGroup::NotifySelectables() const {
  for (Selectable* selectable : sceneObject().GetComponentsInChildren<Selectable>(true)) selectable->Refresh();
}

void CanvasGroup::Serialize(FieldSet& fields) {
  // Read into a local so that a loaded value is clamped by the setter.
  float alpha = alpha_;
  fields.Field("alpha", alpha);
  if (fields.reading()) set_alpha(alpha);
  bool interactable = interactable_, ignore = ignoreParentGroups_;
  fields.Field("interactable", interactable);
  fields.Field("blocksRaycasts", blocksRaycasts_);
  fields.Field("ignoreParentGroups", ignore);
  // The setters notify the selectables, and only if the loaded value differs.
  if (fields.reading()) {
    set_interactable(interactable);
    set_ignoreParentGroups(ignore);
  }
}

}  // namespace Vantor::platform
