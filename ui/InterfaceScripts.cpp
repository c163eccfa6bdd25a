#include "ui/InterfaceScripts.h"

#include "platform/scene/Transform.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/ui/Image.h"
#include "ui/DoBezierTween.h"
#include "ui/InterfaceUtils.h"
#include "ui/TimeText.h"

namespace Vantor {

namespace pf = platform;

void BindInterfaceScripts(pf::ScriptRegistry& registry) {
  registry.Class<pf::Transform>("Transform").Method("Find", [](pf::Transform& t, const std::string& path) {
    return t.Find(path);
  });
  if (registry.Find(typeid(pf::Image)) == nullptr) registry.Class<pf::Image>("Image").Base<pf::Component>();

  registry.Class<InterfaceUtils>("InterfaceUtils")
      .StaticProperty("LAYOUT_LEFT_INSIDE", [] { return InterfaceUtils::LAYOUT_LEFT_INSIDE; })
      .StaticProperty("LAYOUT_RIGHT_INSIDE", [] { return InterfaceUtils::LAYOUT_RIGHT_INSIDE; })
      .StaticProperty("LAYOUT_TOP_INSIDE", [] { return InterfaceUtils::LAYOUT_TOP_INSIDE; })
      .StaticProperty("LAYOUT_BOTTOM_INSIDE", [] { return InterfaceUtils::LAYOUT_BOTTOM_INSIDE; })
      .StaticProperty("LAYOUT_CENTER_X", [] { return InterfaceUtils::LAYOUT_CENTER_X; })
      .StaticProperty("LAYOUT_CENTER_Y", [] { return InterfaceUtils::LAYOUT_CENTER_Y; })
      .StaticProperty("LAYOUT_LEFT_OUTSIDE", [] { return InterfaceUtils::LAYOUT_LEFT_OUTSIDE; })
      .StaticProperty("LAYOUT_RIGHT_OUTSIDE", [] { return InterfaceUtils::LAYOUT_RIGHT_OUTSIDE; })
      .StaticProperty("LAYOUT_TOP_OUTSIDE", [] { return InterfaceUtils::LAYOUT_TOP_OUTSIDE; })
      .StaticProperty("LAYOUT_BOTTOM_OUTSIDE", [] { return InterfaceUtils::LAYOUT_BOTTOM_OUTSIDE; })
      .Static("AutoLayout",
              [](pf::Transform* transform1, pf::Transform* transform2, int32_t layout, float offsetX, float offsetY) {
                InterfaceUtils::AutoLayout(transform1, transform2, layout, offsetX, offsetY);
              })
      .Static("UIAreaLimit", [](pf::Transform* target) { return InterfaceUtils::UIAreaLimit(target); })
      .Static("SetImageGray", [](pf::Image* image, bool enable) { InterfaceUtils::SetImageGray(image, enable); })
      .Static("SetAnchoredPosition",
              [](pf::Transform* transform, float x, float y) { InterfaceUtils::SetAnchoredPosition(transform, x, y); })
      .Static("SetRectTransformWidth",
              [](pf::Transform* rect, float width) { InterfaceUtils::SetRectTransformWidth(rect, width); })
      .Static("CloseAllEventCheck", &InterfaceUtils::CloseAllEventCheck)
      .Static("OpenAllEventCheck", &InterfaceUtils::OpenAllEventCheck)
      .Static("ClearCache", &InterfaceUtils::ClearCache);

  registry.Class<TimeText>("TimeText")
      .Base<pf::Component>()
      .Method("SetTime", &TimeText::SetTime)
      .Method("SetFormatText", &TimeText::SetFormatText)
      .Method("SetText", &TimeText::SetText)
      .Property("TickInterval", &TimeText::TickInterval, &TimeText::set_TickInterval)
      .Property("IgnoreSecWhileDay", &TimeText::IgnoreSecWhileDay, &TimeText::set_IgnoreSecWhileDay);

  registry.Class<DoBezierTween>("DoBezierTween")
      .Base<pf::Component>()
      .Method("SetDestPosition", &DoBezierTween::SetDestPosition)
      .Method("SetSourceSceneObject", &DoBezierTween::SetSourceSceneObject)
      .Method("SetDestSceneObject", &DoBezierTween::SetDestSceneObject)
      .Method("Play", &DoBezierTween::Play)
      .Method("Reset", &DoBezierTween::Reset)
      .Method("CalcControlPos", &DoBezierTween::CalcControlPos)
      .Method("AddCompleteCallback",
              [](DoBezierTween& tween, pf::ScriptFunction action) {
                tween.AddCompleteCallback([action] { action.Call(); });
              })
      .Property("moveTime", &DoBezierTween::moveTime)
      .Property("f_param1", &DoBezierTween::f_param1)
      .Property("f_param2", &DoBezierTween::f_param2)
      .Property("f_param3", &DoBezierTween::f_param3);
  BindTextAndInputScripts(registry);
}

}  // namespace Vantor
