#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace Vantor {

/// Fits a background to the screen once, when it is made: Fill covers the interface canvas with 10 units to
/// spare and stands at the world origin; Top grows by the notch (the screen height less the safe area's
/// height, at most 50 on an object named "top") plus 10; Bottom grows by 40.
class BGAdapter : public platform::Component {
 public:
  static constexpr const char* kTypeName = "BGAdapter";
  static void Register();
  enum class BGType : int32_t { Fill = 0, Top = 1, Bottom = 2 };

  BGType bgType = BGType::Fill;

  /// How much a Top background grows for a notch of `notch` units.
  static float TopGrowth(float notch, bool namedTop);
  static constexpr float kBottomGrowth = 40.0f;

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
};

}  // namespace Vantor
