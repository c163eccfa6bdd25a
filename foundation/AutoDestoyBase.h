#pragma once

#include "platform/scene/Component.h"

namespace Vantor {

/// Ends its object `time` seconds (scaled frame time) after each activation: an effect instance (one with
/// an EffectObj) goes back to its pool, any other object is destroyed. Enabling the component again, or
/// activating its object again, starts the count over.
class AutoDestoyBase : public platform::Component {
 public:
  static constexpr float kDefaultTime = 5.0f;

  void Serialize(platform::FieldSet& fields) override;

  /// Seconds from activation to the end; 5 by default.
  float time = kDefaultTime;
  /// Seconds counted since the last activation.
  float elapsed() const { return elapsed_; }

 protected:
  void OnEnable() override;
  void Update() override;
  /// What happens when the time is up.
  virtual void Expire();

 private:
  float elapsed_ = 0.0f;
  bool expired_ = false;
};

}  // namespace Vantor
