/*
 * Makes the UI text effects, the timeline, the input and gesture components and the state switches
 * callable from scripts. BindTextAndInputScripts registers each class with its methods and
 * properties and calls BindEvent for the pointer events. Most entries are thin lambdas that turn
 * script values into what the components take: numbers become enums, and script functions become
 * closures holding their own copy of the function. The closures are stored by the components and
 * run later, when the component reports something. Trigger events go to scripts as small handles
 * that look up their listener again at each use.
 */
#include <functional>
#include <string>

#include "platform/core/Errors.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/ui/PointerEventData.h"
#include "ui/InputComponents.h"
#include "ui/InterfaceScripts.h"
#include "ui/TextEffects.h"
#include "ui/TimelineDirector.h"
#include "ui/UIStateSwitch.h"
#include "ui/WordShowEffect.h"

namespace Vantor {

namespace pf = platform;

namespace {

/// A script handler of a pointer event: true unless it answers false.
UIEvent::Handler EventHandler(pf::ScriptFunction f) {
  // The function is captured by value because the handler runs long after this call has returned.
  // Without event data, as when a script calls Invoke, the script function gets the object alone.
  return [f](pf::SceneObject* go, pf::PointerEventData* data) {
    // The script gets its own copy of the event data, safe to keep past the call.
    auto result = data ? f.Call<bool>(go, *data) : f.Call<bool>(go);
    // A failed script call counts as true, so an error in one handler has the same result as a
    // handler that accepts the event. The value is read only when the call succeeded.
    return !result.ok || result.value;
  };
}

/// One event of a trigger listener as scripts hold it: the listener by weak Ref and the event found in it again
/// at each call. A script may keep the event past its object; a call then is a script error, never a use of
/// the freed component.
struct TriggerEvent {
  pf::Ref<EventTriggerListener> owner;
  // Says which of the listener's events is meant. A default-made handle has a null member but also
  // no owner, so Target throws before the member is used.
  UIEvent EventTriggerListener::*member = nullptr;
  UIEvent& Target() const {
    // Must come before the dereference below. The four script methods of an event all go through
    // Target, so this one test covers them.
    if (!owner) throw pf::NullReferenceError("the listener of this event is gone");
    return (*owner).*member;
  }
  // Each read of a property such as onClick builds a new handle, so equality has to compare the
  // listener and the member for two reads of the same event to match.
  bool operator==(const TriggerEvent& other) const {
    return owner.get() == other.owner.get() && member == other.member;
  }
};

// The three object properties use getters that unwrap the Ref, so a script receives the scene
// object itself and not the wrapper.
void BindEvent(pf::ScriptRegistry& registry) {
  // A pointer event as the handlers get it: a copy of the event data (its objects held weakly).
  registry.Class<pf::PointerEventData>("PointerEventData")
      .Constructor<>()
      .Property("pointerId", &pf::PointerEventData::pointerId)
      .Property("position", &pf::PointerEventData::position)
      .Property("delta", &pf::PointerEventData::delta)
      .Property("pressPosition", &pf::PointerEventData::pressPosition)
      .Property("pointerEnter", [](const pf::PointerEventData& e) { return e.pointerEnter.get(); })
      .Property("pointerPress", [](const pf::PointerEventData& e) { return e.pointerPress.get(); })
      .Property("pointerDrag", [](const pf::PointerEventData& e) { return e.pointerDrag.get(); })
      .Property("dragging", &pf::PointerEventData::dragging)
      .Property("eligibleForClick", &pf::PointerEventData::eligibleForClick);
  // The handle is const in these methods because only the event it points to changes.
  // RemoveListener takes a number, not the function: EventHandler wraps the function in a new
  // closure at each add, so the script has to keep what AddListener returned.
  registry.Class<TriggerEvent>("UIEvent")
      .Method("AddListener",
              [](const TriggerEvent& e, pf::ScriptFunction f) { return e.Target().AddListener(EventHandler(f)); })
      .Method("RemoveListener", [](const TriggerEvent& e, int32_t key) { e.Target().RemoveListener(key); })
      .Method("RemoveAllListeners", [](const TriggerEvent& e) { e.Target().RemoveAllListeners(); })
      .Method("Invoke", [](const TriggerEvent& e, pf::SceneObject* go) { return e.Target().Invoke(go, nullptr); });
  // Kept in a variable so that the loop at the end can add the event properties to the same class
  // entry.
  auto trigger = registry.Class<EventTriggerListener>("EventTriggerListener");
  trigger.Base<pf::Component>()
      .Static("Get", [](pf::SceneObject* go) { return EventTriggerListener::Get(go); })
      .Method("RemoveAllListeners", [](EventTriggerListener& l) { l.RemoveAllListeners(); });
  struct Named {
    const char* name;
    UIEvent EventTriggerListener::*member;
  };
  // An event of the listener becomes a script property through its row here; the name is what
  // scripts write, the member pointer is what TriggerEvent stores.
  static constexpr Named kEvents[] = {
      {"onClick", &EventTriggerListener::onClick},         {"onDoubleClick", &EventTriggerListener::onDoubleClick},
      {"onPress", &EventTriggerListener::onPress},         {"onUp", &EventTriggerListener::onUp},
      {"onDown", &EventTriggerListener::onDown},           {"onEnter", &EventTriggerListener::onEnter},
      {"onExit", &EventTriggerListener::onExit},           {"onSelect", &EventTriggerListener::onSelect},
      {"onUpdateSelect", &EventTriggerListener::onUpdateSelect}, {"onDeselect", &EventTriggerListener::onDeselect},
      {"onBeginDrag", &EventTriggerListener::onBeginDrag}, {"onDrag", &EventTriggerListener::onDrag},
      {"onEndDrag", &EventTriggerListener::onEndDrag},     {"onDrop", &EventTriggerListener::onDrop},
      {"onScroll", &EventTriggerListener::onScroll},       {"onMove", &EventTriggerListener::onMove},
  };
  for (const Named& e : kEvents) {
    // A local copy, so that each getter captures the member pointer of its own row.
    auto member = e.member;
    trigger.Property(e.name, [member](EventTriggerListener& l) {
      return TriggerEvent{pf::Ref<EventTriggerListener>(&l), member};
    });
  }
}

}  // namespace

void BindTextAndInputScripts(pf::ScriptRegistry& registry) {
  registry.Class<WordShowEffect>("WordShowEffect")
      .Base<pf::Component>()
      .Method("Run", &WordShowEffect::Run)
      .Method("Stop", &WordShowEffect::Stop)
      .Method("ChangeEffectMode", [](WordShowEffect& w, int32_t mode) { w.ChangeEffectMode(WordEffect(mode)); })
      .Method("ChangeContent", [](WordShowEffect& w, const std::string& content, float delay) {
        w.ChangeContent(content, delay);
      })
      .Method("AddCompleteListener",
              [](WordShowEffect& w, pf::ScriptFunction f) { w.AddCompleteListener([f] { f.Call(); }); })
      .Property("IsRunning", [](WordShowEffect& w) { return w.IsRunning(); })
      .Property("EachEffectTime", &WordShowEffect::EachEffectTime)
      .Property("UpdateMeshTime", &WordShowEffect::UpdateMeshTime);
  registry.Class<TextMeshTitle>("TextMeshTitle")
      .Base<pf::Component>()
      .Method("SetText", [](TextMeshTitle& t, const std::string& text, int32_t style) {
        // Scripts pass the style as its number: 1 is ScaleAnimate and starts the pop-in, 0 is None
        // and only sets the text.
        t.SetText(text, TitleStyle(style));
      })
      .Property("circelRadius", &TextMeshTitle::circelRadius);
  registry.Class<TextCarousel>("TextCarousel").Base<pf::Component>().Method("SetText", &TextCarousel::SetText);
  // The callback runs at most once per Play. A second Play before the flash ends replaces the
  // callback of the first, which then does not run.
  registry.Class<SpriteRenderColor>("SpriteRenderColor")
      .Base<pf::Component>()
      .Method("Play", [](SpriteRenderColor& c, pf::ScriptFunction f) { c.Play([f] { f.Call(); }); });
  registry.Class<UIImageColor>("UIImageColor")
      .Base<pf::Component>()
      .Method("Play", [](UIImageColor& c, pf::ScriptFunction f) { c.Play([f] { f.Call(); }); });

  registry.Class<TimelineDirector>("TimelineDirector")
      .Base<pf::Component>()
      .Method("SetFinishCurveTargetPos", &TimelineDirector::SetFinishCurveTargetPos)
      .Method("AddAnimatorTrigger", &TimelineDirector::AddAnimatorTrigger)
      .Method("PlayTrack",
              [](TimelineDirector& d, const std::string& name, pf::ScriptFunction finish, pf::ScriptFunction effect) {
                // A script leaves either action out with nil.
                std::function<void()> onFinish, onEffect;
                // Tested when the script calls PlayTrack. For an action left out the director
                // receives an empty std::function, which it can test, and not a closure around a
                // dead script function.
                if (finish.IsAlive()) onFinish = [finish] { finish.Call(); };
                if (effect.IsAlive()) onEffect = [effect] { effect.Call(); };
                d.PlayTrack(name, std::move(onFinish), std::move(onEffect));
              })
      .Method("PlayFinal", &TimelineDirector::PlayFinal)
      .Method("PlayAll",
              [](TimelineDirector& d, pf::ScriptFunction f) {
                std::function<void(const std::string&)> onFinish;
                // Same rule as in PlayTrack, but this callback also passes a string on to the
                // script.
                if (f.IsAlive()) onFinish = [f](const std::string& what) { f.Call(what); };
                d.PlayAll(std::move(onFinish));
              })
      .Method("SetAllFinishEffectActive", &TimelineDirector::SetAllFinishEffectActive)
      .Method("Reset", &TimelineDirector::Reset)
      .Property("allAnimationTime", &TimelineDirector::allAnimationTime)
      .Property("finishEffectAnimationTime", &TimelineDirector::finishEffectAnimationTime);

  // Instance is read through a lambda at each access, so scripts get the current instance and not
  // the one that existed at registration. Key codes reach the script callback as plain integers.
  registry.Class<InputCtrl>("InputCtrl")
      .Base<pf::Component>()
      .StaticProperty("Instance", [] { return InputCtrl::Instance; })
      .Method("UpdateScreenSafeArea", &InputCtrl::UpdateScreenSafeArea)
      .Method("RegisterGemSwitchFunc",
              [](InputCtrl& c, pf::ScriptFunction f) { c.RegisterGemSwitchFunc([f](bool on) { f.Call(on); }); })
      .Method("RegisterRevokeMakeGem",
              [](InputCtrl& c, pf::ScriptFunction f) { c.RegisterRevokeMakeGem([f] { f.Call(); }); })
      .Method("RegisterUnDoMakeGem", [](InputCtrl& c, pf::ScriptFunction f) { c.RegisterUnDoMakeGem([f] { f.Call(); }); })
      .Method("RegisterHideLevelEditor",
              [](InputCtrl& c, pf::ScriptFunction f) { c.RegisterHideLevelEditor([f] { f.Call(); }); })
      .Method("RegisterKeyUp",
              [](InputCtrl& c, pf::ScriptFunction f) { c.RegisterKeyUp([f](KeyCode key) { f.Call(int32_t(key)); }); })
      .Property("Set", [](InputCtrl& c) { return c.Set; });
  registry.Class<GestureLuaBridge>("GestureLuaBridge")
      .Base<pf::Component>()
      .Method("SetTouchAction",
              [](GestureLuaBridge& b, pf::ScriptFunction f) {
                // The scripts get the event name and the gesture's position.
                b.SetTouchAction([f](const std::string& name, const pf::Gesture& g) {
                  // The gesture is flattened to plain values: one at (120, 340) calls the function
                  // with the name, 120 and 340. The reference to the gesture does not outlive the
                  // callback.
                  f.Call(name, g.position.x, g.position.y);
                });
              })
      .Static("GetEventName", [](int32_t type) {
        // GetEventName takes a gesture, while a script has only the type number, so a temporary
        // gesture carries the type. Its other fields keep their defaults, and it lives only until
        // the return.
        pf::Gesture g;
        g.type = pf::GestureType(type);
        return GestureLuaBridge::GetEventName(&g);
      });
  registry.Class<ScaleByTwoFinger>("ScaleByTwoFinger")
      .Base<pf::Component>()
      .Method("SetScaleAction",
              [](ScaleByTwoFinger& s, pf::ScriptFunction f) { s.SetScaleAction([f](float v) { f.Call(v); }); })
      .Property("ShrinkScale", &ScaleByTwoFinger::ShrinkScale);
  BindEvent(registry);

  registry.Class<UIStateSwitch>("UIStateSwitch")
      .Base<pf::Component>()
      .Method("SetState", &UIStateSwitch::SetState)
      .Method("SetText", &UIStateSwitch::SetText)
      .Method("SetImage", &UIStateSwitch::SetImage)
      .Property("CurState", &UIStateSwitch::CurState);
  // Writing State goes through ChangeState, so assigning a name does the same as calling the
  // method and does not just overwrite curState.
  registry.Class<UIStateControl>("UIStateControl")
      .Base<pf::Component>()
      .Method("ChangeState", &UIStateControl::ChangeState)
      .Method("RefreshState", &UIStateControl::RefreshState)
      .Property("State", [](UIStateControl& c) { return c.curState; },
                [](UIStateControl& c, const std::string& name) { c.ChangeState(name); });
}

}  // namespace Vantor
