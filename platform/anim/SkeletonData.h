#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Fwd.h"

namespace Vantor::platform {

/// A keyed event of a skeletal animation.
struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
  int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

/// The skeletal-animation stand-in's data: animation names, their lengths and keyed events, from a
/// document:
///     {"animations": [{"name": "Tnt_L", "duration": 1.2,
///                      "events": [{"name": "hit", "time": 0.4, "int": 1, "float": 0.5, "string": "x"}]}]}
/// Broken animations are logged and dropped; a broken document gives null.
class SkeletonData {
 public:
  struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;  // sorted by time
  };

  static std::shared_ptr<const SkeletonData> FromJson(const Json& json, std::string_view what);
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view what);
  static std::shared_ptr<const SkeletonData> Load(const std::string& path);

  const std::vector<Animation>& animations() const { return animations_; }
  const Animation* FindAnimation(std::string_view name) const;
  void Add(Animation animation);

 private:
  std::vector<Animation> animations_;
};

}  // namespace Vantor::platform
