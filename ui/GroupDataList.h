#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// References a screen's scripts read: components of one kind and scene objects. It does nothing itself.
class GroupDataList : public platform::Component {
 public:
  static constexpr const char* kTypeName = "GroupDataList";
  static void Register();
  enum class ComponentType : int32_t {
    Image = 0,
    Text = 1,
    Button = 2,
    RawImage = 3,
    Toggle = 4,
    Slider = 5,
    InputField = 6,
    LuaVariables = 7,
    Transform = 8,
    RectTransform = 9
  };

  ComponentType componentType = ComponentType::Transform;
  std::vector<platform::Ref<platform::Component>> Datas;
  std::vector<platform::Ref<platform::SceneObject>> SceneObjects;

  void Serialize(platform::FieldSet& fields) override;
};

}  // namespace Vantor
