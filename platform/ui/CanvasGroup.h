#pragma once

#include "platform/scene/Component.h"

namespace Vantor::platform {

/// Fades, locks or lets clicks through a whole interface subtree at once: the alphas of the groups above a
/// graphic multiply, and one group that is not interactable or does not block raycasts is enough for the
/// subtree. A group that ignores parent groups starts the chain afresh.
class CanvasGroup : public Component {
 public:
  /// Clamped to 0..1.
  float alpha() const { return alpha_; }
  void set_alpha(float alpha);
  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool on);

  /// What the enabled groups on an object and above it say together.
  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State StateAt(const SceneObject& object);

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override { NotifySelectables(); }
  void OnDisable() override { NotifySelectables(); }

 private:
  /// Buttons and other selectables below show their new state at once.
  void NotifySelectables() const;

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Vantor::platform
