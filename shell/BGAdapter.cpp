/*
 * Adjusts a background's RectTransform in Start, by a rule chosen through the serialized bgType.
 * Fill replaces the size and position, while Top and Bottom add to the authored height and keep
 * the width.
 */
#include "shell/BGAdapter.h"

#include <algorithm>

#include "online/LuaCallSDK.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

namespace pf = platform;

namespace {
constexpr float kSpare = 10.0f;
constexpr float kTopNotchCap = 50.0f;
constexpr const char* kTopName = "top";
}  // namespace

void BGAdapter::Register() { pf::ComponentRegistry::Register<BGAdapter>(kTypeName); }

void BGAdapter::Serialize(pf::FieldSet& fields) { fields.Field("BGType", bgType); }

float BGAdapter::TopGrowth(float notch, bool namedTop) {
  // A notch of 88 grows an object named "top" by 50 + 10 = 60, and another by 98.
  const float b = namedTop ? std::min(notch, kTopNotchCap) : notch;
  return b + kSpare;
}

void BGAdapter::Start() {
  auto* rect = dynamic_cast<pf::RectTransform*>(&transform());
  // An object with a plain transform has no sizeDelta and is left as it is.
  if (rect == nullptr) return;
  pf::Vector2 size = rect->sizeDelta();
  switch (bgType) {
    case BGType::Fill: {
      const pf::Vector2 canvas = InterfaceUtils::GetUISize();
      rect->set_sizeDelta({canvas.x + kSpare, canvas.y + kSpare});
      rect->set_position(pf::Vector3::zero());
      // Returns here because the shared assignment below would put the authored size back.
      return;
    }
    case BGType::Top: {
      const float notch = static_cast<float>(pf::Screen::height()) - LuaCallSDK::GetScreenSafeArea().height;
      size.y += TopGrowth(notch, sceneObject().name() == kTopName);
      break;
    }
    case BGType::Bottom: size.y += kBottomGrowth; break;
  }
  rect->set_sizeDelta(size);
}

}  // namespace Vantor
