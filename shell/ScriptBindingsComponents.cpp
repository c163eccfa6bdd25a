// The interface components, the effect behaviours and the foundation services as the scripts see them
// (the lists, timeline, input and text components bind beside their own code in ui/).
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/GameSetting.h"
#include "assets/GameVibration.h"
#include "assets/SoundFxManager.h"
#include "foundation/AnimationEventHelper.h"
#include "foundation/AutoDestoy.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "foundation/TweenUtils.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Application.h"
#include "platform/script/LuaApi.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "presentation/EffectLoaderBase.h"
#include "presentation/GemBrokeEffectBase.h"
#include "shell/CityBackground.h"
#include "shell/ImageVideoPlay.h"
#include "shell/LuaUtilsLevel.h"
#include "shell/ScreenCaptureUtils.h"
#include "shell/ScriptBindings.h"
#include "ui/EffectControl.h"
#include "ui/GroupDataList.h"
#include "ui/InputComponents.h"
#include "ui/ItemObj.h"
#include "ui/LineRendererExt.h"
#include "ui/LoopClip.h"
#include "ui/SkeletonEventHelper.h"

namespace Vantor {

namespace pf = platform;

namespace {

// Turns a script function into a plain callback without arguments. A function that is not alive
// becomes an empty std::function, which tests false, so the receiver can see that nobody waits; a
// lambda around a dead function would look like a real callback. PlayVideo, SetFinishAction and
// ScreenCapture rely on this instead of testing the function themselves.
std::function<void()> Action(const pf::ScriptFunction& f) {
  if (!f.IsAlive()) return {};
  return [f] { f.Call(); };
}

// A script handler kept under its own key, so that the same function removes it again.
pf::Listener<void()> KeyedListener(const pf::ScriptFunction& f) {
  // Two std::function objects cannot be compared, so removal cannot go by the lambda. Adding and
  // removing each build a new listener, and the key made from the function's identity and the tag
  // "script" is what matches them. A script must therefore keep the function it added: a second
  // closure with the same text is another function. Liveness is not tested here; the add bindings
  // do that before they call.
  return pf::Listener<void()>(pf::ListenerKey(f.Identity(), "script"), [f] { f.Call(); });
}

// Pushes one draw: whole numbers for two whole-number bounds (outside int32 they count as numbers), else a
// number. Bounds that are not numbers read as 0.
template <typename Whole, typename Real>
int PushRange(lua_State* L, Whole whole, Real real) {
  // Both reads come before the type test but are used only in the whole-number branch. For an
  // argument with no integer value Lua gives 0 here and raises no error, so reading early does no
  // harm.
  const lua_Integer a = lua_tointeger(L, 1), b = lua_tointeger(L, 2);
  // lua_isinteger looks at how the value is stored, not at its size or text. The pair 1, 10 takes
  // this branch; 1, 10.0 and "1", "10" do not. The range test keeps the casts below from cutting
  // off bits: 1, 3000000000 is a pair of integers, but the second is beyond int32, so it is drawn
  // as a number. All four conditions must hold, since a mixed pair has no whole-number form.
  if (lua_isinteger(L, 1) && lua_isinteger(L, 2) && std::in_range<int32_t>(a) && std::in_range<int32_t>(b)) {
    lua_pushinteger(L, whole(static_cast<int32_t>(a), static_cast<int32_t>(b)));
  } else {
    // The bounds pass through float, which holds about seven decimal digits, so large ones are
    // rounded: 3000000001 becomes 3000000000. Numeric strings are converted by lua_tonumber, so
    // "1", "10" draws between 1 and 10 as a number.
    lua_pushnumber(L, real(static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2))));
  }
  // A Lua C function returns how many results it left on the stack; both branches push exactly
  // one.
  return 1;
}

// Most classes here name pf::Component as their base, which gives scripts the component's own
// members without listing them again. ItemobjData, AnimationEvent and TweenUtils have no base: the
// first two are plain data passed to or from a component, the last is a set of statics.
void BindInterfaceComponents(pf::ScriptRegistry& registry) {
  registry.Class<ImageVideoPlay>("ImageVideoPlay")
      .Base<pf::Component>()
      .Method("PlayVideo",
              [](ImageVideoPlay& v, const std::string& path, bool isLoop, bool muteAudio, pf::ScriptFunction onPrepare,
                 pf::ScriptFunction onCompleted) {
                // The two callbacks are independent: either may be missing and then arrives as an
                // empty function, while the video is started all the same. Their order is fixed,
                // first prepared and then completed.
                v.PlayVideo(path, isLoop, muteAudio, Action(onPrepare), Action(onCompleted));
              })
      .Method("PauseVideo", &ImageVideoPlay::PauseVideo)
      .Method("RecoveryVideo", &ImageVideoPlay::RecoveryVideo)
      .Method("StopVideo", &ImageVideoPlay::StopVideo)
      .Method("SetVideoTime", &ImageVideoPlay::SetVideoTime)
      .Method("GetFullTime", &ImageVideoPlay::GetFullTime)
      .Property("playing", &ImageVideoPlay::playing);

  // The constructor lets a script create the data itself, fill it in and pass it to SetItemObj of
  // the slot below.
  registry.Class<ItemobjData>("ItemobjData")
      .Constructor<>()
      .Property("itemId", &ItemobjData::itemId)
      .Property("itemName", &ItemobjData::itemName)
      .Property("curItemNum", &ItemobjData::curItemNum)
      .Property("needItemNum", &ItemobjData::needItemNum)
      .Property("itemPath", &ItemobjData::itemPath)
      .Property("itemBoxPath", &ItemobjData::itemBoxPath)
      .Property("isFinish", &ItemobjData::isFinish);
  // SetItemObj copies the data into a new shared object that the slot gets. Changes the script
  // makes afterwards to its own ItemobjData do not reach the slot; it has to call SetItemObj
  // again. The callBack property is uneven on purpose of its types: assigning takes a function
  // with an int32 argument, while reading gives only true or false for whether one is set, so a
  // script cannot fetch the function back and call it.
  registry.Class<ItemObj>("ItemObj")
      .Base<pf::Component>()
      .Method("SetItemObj",
              [](ItemObj& slot, const ItemobjData& data) { slot.SetItemObj(std::make_shared<ItemobjData>(data)); })
      .Property(
          "callBack", [](const ItemObj& slot) { return static_cast<bool>(slot.callBack); },
          [](ItemObj& slot, std::function<void(int32_t)> f) { slot.callBack = std::move(f); })
      .Static("CountText", &ItemObj::CountText);

  // Count is the size of Datas alone. GetSceneObject checks against SceneObjects, a separate list,
  // so a loop up to Count is right for GetData but says nothing about how many scene objects there
  // are.
  registry.Class<GroupDataList>("GroupDataList")
      .Base<pf::Component>()
      .Property("componentType", [](const GroupDataList& g) { return static_cast<int32_t>(g.componentType); })
      .Property("Count", [](const GroupDataList& g) { return static_cast<int64_t>(g.Datas.size()); })
      // Lua counts from 1, as the scripts' loops over the list do.
      .Method("GetData",
              [](const GroupDataList& g, int64_t index) -> pf::Component* {
                // With three entries, index 1 gives Datas[0] and index 3 gives Datas[2], while 0,
                // -1 and 4 give null. The lower bound has to be tested too: index 0 would pass the
                // size test alone and then read one place before the start of the list.
                return index >= 1 && static_cast<size_t>(index) <= g.Datas.size() ? g.Datas[index - 1].get() : nullptr;
              })
      .Method("GetSceneObject", [](const GroupDataList& g, int64_t index) -> pf::SceneObject* {
        // The same 1-based rule as GetData, but the bound is the length of SceneObjects itself.
        return index >= 1 && static_cast<size_t>(index) <= g.SceneObjects.size() ? g.SceneObjects[index - 1].get()
                                                                                 : nullptr;
      });

  registry.Enum<BGAlignmentType>("BGAlignmentType")
      .Value("ScriptScale", BGAlignmentType::ScriptScale)
      .Value("TileImage", BGAlignmentType::TileImage);

  // This is the object a function set through AnimationEventHelper.SetAction receives as its
  // argument; its properties tell the function which event was fired and with what parameters.
  registry.Class<pf::AnimationEvent>("AnimationEvent")
      .Property("stringParameter", &pf::AnimationEvent::stringParameter)
      .Property("intParameter", &pf::AnimationEvent::intParameter)
      .Property("floatParameter", &pf::AnimationEvent::floatParameter)
      .Property("functionName", &pf::AnimationEvent::functionName);
  registry.Class<AnimationEventHelper>("AnimationEventHelper")
      .Base<pf::Component>()
      .Method("SetAction",
              [](AnimationEventHelper& h, pf::ScriptFunction f) {
                // Setting a function that is not alive counts as clearing: the helper ends up
                // without an action instead of keeping the earlier one. The early return keeps a
                // dead function from being installed after the clear.
                if (!f.IsAlive()) {
                  h.ClearAction();
                  return;
                }
                // The event goes on to the script function, which is why this lambda is written
                // out: a callback made by Action would drop it. The function is copied in, so the
                // action does not depend on the parameter of this call.
                h.SetAction([f](const pf::AnimationEvent& event) { f.Call(event); });
              })
      .Method("ClearAction", &AnimationEventHelper::ClearAction)
      .Method("hasAction", &AnimationEventHelper::hasAction);

  registry.Class<SkeletonEventHelper>("SkeletonEventHelper")
      .Base<pf::Component>()
      .Method("AddCustomEventHandler",
              [](SkeletonEventHelper& h, const std::string& key, pf::ScriptFunction f) {
                // A function that is not alive is skipped without an error, so nothing is stored
                // under the key for it.
                if (f.IsAlive()) h.AddCustomEventHandler(key, KeyedListener(f));
              })
      .Method("RemoveCustomEventHandler",
              [](SkeletonEventHelper& h, const std::string& key, std::optional<pf::ScriptFunction> f) {
                // With a live function only the listener with that function's identity is named
                // for removal under the key. Without one, or with one no longer alive, the call
                // goes to the overload that takes the key alone. A script that means a single
                // handler must therefore still hold its function when it removes it.
                if (f && f->IsAlive())
                  h.RemoveCustomEventHandler(key, KeyedListener(*f));
                else
                  h.RemoveCustomEventHandler(key);
              })
      .Method("AddStartEventHandler",
              [](SkeletonEventHelper& h, pf::ScriptFunction f) {
                // Start and end handlers have no event name, so the function's identity is all
                // that tells one handler from another. The same function has to be passed to
                // RemoveStartEventHandler later.
                if (f.IsAlive()) h.AddStartEventHandler(KeyedListener(f));
              })
      .Method("RemoveStartEventHandler",
              [](SkeletonEventHelper& h, pf::ScriptFunction f) { h.RemoveStartEventHandler(KeyedListener(f)); })
      .Method("AddEndEventHandler",
              [](SkeletonEventHelper& h, pf::ScriptFunction f) {
                if (f.IsAlive()) h.AddEndEventHandler(KeyedListener(f));
              })
      .Method("RemoveEndEventHandler",
              [](SkeletonEventHelper& h, pf::ScriptFunction f) { h.RemoveEndEventHandler(KeyedListener(f)); })
      .Method("Clear", &SkeletonEventHelper::Clear);

  // The tweens end on their own; a script stops a node's tweens through DoKill, so none is handed out.
  registry.Class<TweenUtils>("TweenUtils")
      .Static("DoScale",
              [](pf::Transform* node, float x, float y, float z, float time) {
                // TweenUtils takes the node by reference, and a null pointer must not be turned
                // into one, so each binding here that takes a node tests it first. For a script a
                // tween on a missing node does nothing and raises no error.
                if (node) TweenUtils::DoScale(*node, x, y, z, time);
              })
      .Static("DoLocalMove",
              [](pf::Transform* node, float x, float y, float z, float time) {
                if (node) TweenUtils::DoLocalMove(*node, x, y, z, time);
              })
      .Static("DoMove",
              [](pf::Transform* node, float x, float y, float z, float time) {
                if (node) TweenUtils::DoMove(*node, x, y, z, time);
              })
      .Static("DoLocalMoveOffset",
              [](pf::Transform* node, float x, float y, float z, float time) {
                if (node) TweenUtils::DoLocalMoveOffset(*node, x, y, z, time);
              })
      .Static("DoKill",
              [](pf::Transform* node, std::optional<bool> complete) {
                // The result goes back to the script as a number, and a missing node gives 0, the
                // same type as a real call, so the script can use it without a test. Leaving
                // complete out means false.
                return node ? TweenUtils::DoKill(*node, complete.value_or(false)) : 0;
              })
      .Static("DoShake",
              [](pf::Transform* node, float duration, int32_t times, float strength, float initDirection) {
                if (node) TweenUtils::DoShake(*node, duration, times, strength, initDirection);
              })
      .Static("GetBezierPoint", &TweenUtils::GetBezierPoint)
      .Static("BezierControlPoint", &TweenUtils::BezierControlPoint)
      .Static("DoLocalBezierMove",
              [](pf::Transform* node, pf::Vector3 start, pf::Vector3 end, float curveHeight, float time, float centre) {
                if (node) TweenUtils::DoLocalBezierMove(*node, start, end, curveHeight, time, centre);
              })
      .Static("DoBezierMove",
              [](pf::Transform* node, pf::Vector3 start, pf::Vector3 end, float curveHeight, float time, float centre) {
                if (node) TweenUtils::DoBezierMove(*node, start, end, curveHeight, time, centre);
              });

  // sortingOrder is bound once on this base, and SpriteRenderer and LineRenderer below name
  // Renderer as theirs, so it need not be repeated for them.
  registry.Class<pf::Renderer>("Renderer")
      .Base<pf::Component>()
      .Property("sortingOrder", &pf::Renderer::sortingOrder, &pf::Renderer::set_sortingOrder);
  registry.Class<pf::SpriteRenderer>("SpriteRenderer")
      .Base<pf::Renderer>()
      .Property("color", &pf::SpriteRenderer::color, &pf::SpriteRenderer::set_color);
  // It binds no members of its own; the entry gives scripts a type for it that carries
  // sortingOrder and the component's members.
  registry.Class<pf::LineRenderer>("LineRenderer").Base<pf::Renderer>();
  // The base is Component and not Renderer, so this class does not bring sortingOrder with it.
  registry.Class<LineRendererExt>("LineRendererExt")
      .Base<pf::Component>()
      .Method("SetPosition", &LineRendererExt::SetPosition)
      .Method("SetPositionCount", &LineRendererExt::SetPositionCount)
      .Method("SetColor", &LineRendererExt::SetColor)
      .Method("changeMaterial", &LineRendererExt::changeMaterial)
      .Method("line", &LineRendererExt::line)
      .Property("speed", &LineRendererExt::speed)
      .Property("enableAnimation", &LineRendererExt::enableAnimation);
  // SetFinishAction always reaches the clip. A function that is not alive arrives as an empty
  // callback and takes the place of the earlier one, so a script can use the call to drop its
  // finish action, unlike the add calls of SkeletonEventHelper, which skip a dead function.
  registry.Class<LoopClip>("LoopClip")
      .Base<pf::Component>()
      .Method("SetClipValue", &LoopClip::SetClipValue)
      .Method("SetFinishAction", [](LoopClip& c, pf::ScriptFunction f) { c.SetFinishAction(Action(f)); })
      .Property("from", &LoopClip::from)
      .Property("to", &LoopClip::to)
      .Property("time", &LoopClip::time);
}

// The pointer handlers of the event hub (the event data itself binds beside the hub in ui/).
void BindPointerEvents(pf::ScriptRegistry& registry) {
  // The pointer handlers, for a script that passes an event on to another listener.
  using L = EventTriggerListener;
  using Handler = void (L::*)(pf::PointerEventData&);
  // Pairs a script name with the member it calls, so that one loop can bind all handlers of the
  // same signature. The spelled-out member type also picks the right function should a name be
  // overloaded.
  struct ByReference {
    const char* name;
    Handler handler;
  };
  // A new handler that takes its event by reference needs only a line here. One that takes a
  // pointer has another member type and does not compile in this table; it belongs in the second
  // one.
  static constexpr ByReference kByReference[] = {
      {"OnPointerDown", &L::OnPointerDown},
      {"OnPointerUp", &L::OnPointerUp},
      {"OnPointerClick", &L::OnPointerClick},
      {"OnPointerEnter", &L::OnPointerEnter},
      {"OnPointerExit", &L::OnPointerExit},
      {"OnBeginDrag", &L::OnBeginDrag},
      {"OnDrag", &L::OnDrag},
      {"OnEndDrag", &L::OnEndDrag},
  };
  auto listener = registry.Class<EventTriggerListener>("EventTriggerListener");
  for (const ByReference& h : kByReference) {
    // The lambda captures this local copy of the member pointer, so each bound method keeps its
    // own handler after the loop has moved on.
    const Handler handler = h.handler;
    // The event is taken by value: the handler works on a copy that lives until it returns.
    // Changes it makes to the event do not show in the script's object, and it must not keep the
    // reference for later.
    listener.Method(h.name, [handler](L& l, pf::PointerEventData e) { (l.*handler)(e); });
  }
  using PointerHandler = void (L::*)(pf::PointerEventData*);
  // These handlers take a pointer to the event, which makes theirs a different member type, so
  // they need a struct and a table of their own.
  struct ByPointer {
    const char* name;
    PointerHandler handler;
  };
  static constexpr ByPointer kByPointer[] = {
      {"OnSelect", &L::OnSelect},     {"OnUpdateSelected", &L::OnUpdateSelected},
      {"OnDeselect", &L::OnDeselect}, {"OnDrop", &L::OnDrop},
      {"OnScroll", &L::OnScroll},     {"OnMove", &L::OnMove},
  };
  for (const ByPointer& h : kByPointer) {
    const PointerHandler handler = h.handler;
    // The handler gets the address of the lambda's own copy, so the pointer is never null here but
    // is valid only until the handler returns.
    listener.Method(h.name, [handler](L& l, pf::PointerEventData e) { (l.*handler)(&e); });
  }
}

// Two script names differ from their C++ types: EffectLoaderBase is known as EffectLoader and
// GemBrokeEffectBase as GemBrokeEffect. The strings are what scripts look up, so renaming a C++
// class must leave them alone.
void BindEffects(pf::ScriptRegistry& registry) {
  registry.Class<EffectLoaderBase>("EffectLoader")
      .Base<pf::Component>()
      .Static("LoadEffectAsync",
              [](pf::Transform* parent, const std::string& effectPath, pf::ScriptFunction callback) {
                // The effect is loaded whether or not there is a callback. Without a live function
                // the callback stays empty, and the script can still use what the call returns.
                EffectLoaderBase::LoadCallback loaded;
                // The loader comes in by reference and is passed to the script as a pointer, so
                // the script works on that same loader and not on a copy.
                if (callback.IsAlive()) loaded = [callback](EffectLoaderBase& loader) { callback.Call(&loader); };
                return EffectLoaderBase::LoadEffectAsync(parent, effectPath, std::move(loaded));
              })
      .Method("Play", &EffectLoaderBase::Play)
      .Method("Stop", &EffectLoaderBase::Stop)
      .Method("SetEffectVisible", &EffectLoaderBase::SetEffectVisible)
      .Method("SetAutoDestoryTime", &EffectLoaderBase::SetAutoDestoryTime)
      .Method("UpdateSortOrder", &EffectLoaderBase::UpdateSortOrder)
      .Method("GetSortOrder", &EffectLoaderBase::GetSortOrder)
      .Property("EffectPath", &EffectLoaderBase::EffectPath, &EffectLoaderBase::set_EffectPath)
      .Property("BaseSortOrder", &EffectLoaderBase::BaseSortOrder, &EffectLoaderBase::set_BaseSortOrder)
      .Property("AutoDestoryTime", &EffectLoaderBase::AutoDestoryTime, &EffectLoaderBase::set_AutoDestoryTime)
      .Property("ShowDelay", &EffectLoaderBase::ShowDelay, &EffectLoaderBase::set_ShowDelay)
      .Property("EffectGo", &EffectLoaderBase::EffectGo)
      .Property("sortOrder", &EffectLoaderBase::sortOrder, &EffectLoaderBase::set_sortOrder)
      .Property("autoPlay", &EffectLoaderBase::autoPlay, &EffectLoaderBase::set_autoPlay);
  registry.Class<EffectControl>("EffectControl")
      .Base<pf::Component>()
      .Method("UpdateSortOrder", &EffectControl::UpdateSortOrder)
      .Method("SetShapeSpriteRender", &EffectControl::SetShapeSpriteRender)
      .Method("Stop", &EffectControl::Stop);
  registry.Class<GemBrokeEffectBase>("GemBrokeEffect")
      .Base<pf::Component>()
      .Static("CreateEffect", [](const std::string& name, pf::Transform* parent, pf::Vector3 pos,
                                 float z) { return GemBrokeEffectBase::CreateEffect(name, parent, pos, z); })
      .Method("init", [](GemBrokeEffectBase& e, int32_t type) { e.init(Const::GemstoneType(type)); })
      .Method("setColor",
              [](GemBrokeEffectBase& e, pf::Color start, std::optional<pf::Color> end) {
                // One script method covers both overloads. With one colour the single-colour form
                // runs; the start colour is not simply repeated as the end colour.
                if (end)
                  e.setColor(start, *end);
                else
                  e.setColor(start);
              })
      .Method("setRandomStartSpeed", &GemBrokeEffectBase::setRandomStartSpeed)
      .Method("setRandomGravity", &GemBrokeEffectBase::setRandomGravity)
      .Method("hideParts", &GemBrokeEffectBase::hideParts);
  registry.Class<AutoDestoy>("AutoDestoy")
      .Base<pf::Component>()
      .Property("time", &AutoDestoy::time)
      .Property("elapsed", &AutoDestoy::elapsed);
}

// The timers are statics called on the class, while the server time, frame rate and Lua update
// callbacks are methods that need the object from TimeManager.Instance. Both Instance properties
// here are read through a getter, so each access asks for the current object.
void BindFoundation(pf::ScriptRegistry& registry) {
  registry.Class<TimeManager>("TimeManager")
      .Base<pf::Component>()
      .StaticProperty("Instance", [] { return TimeManager::Instance(); })
      .StaticProperty("restoreTimeScale", &TimeManager::restoreTimeScale, &TimeManager::set_restoreTimeScale)
      .Static("GetCurrentClientTimestamp", &TimeManager::GetCurrentClientTimestamp)
      .Static("getTime", &TimeManager::getTime)
      // The timers call a script back without the timer's data.
      .Static("delayCall",
              [](float time, pf::ScriptFunction f) {
                // A timer for a dead function is never created. The lambda takes the TimerDatas
                // the timer type asks for and drops it. None of the three timer bindings returns
                // anything, so a script gets no handle to stop a timer with; a function that may
                // come too late has to check that itself.
                if (f.IsAlive())
                  TimeManager::delayCall(time, TimeManager::CallBack([f](const TimerDatas&) { f.Call(); }));
              })
      .Static("addOnceTimer",
              [](float delay, pf::ScriptFunction f) {
                if (f.IsAlive())
                  TimeManager::addOnceTimer(delay, TimeManager::CallBack([f](const TimerDatas&) { f.Call(); }));
              })
      .Static("addNextFrameTimer",
              [](pf::ScriptFunction f) {
                if (f.IsAlive())
                  TimeManager::addNextFrameTimer(TimeManager::CallBack([f](const TimerDatas&) { f.Call(); }));
              })
      .Property("f_Fps", [](const TimeManager& t) { return t.f_Fps; })
      .Property("f_UpdateInterval", &TimeManager::f_UpdateInterval)
      .Method("SetServerTimeStamp", &TimeManager::SetServerTimeStamp)
      .Method("GetServerTimeStamp", &TimeManager::GetServerTimeStamp)
      .Method("GetWeekByTime", &TimeManager::GetWeekByTime)
      .Method("CompareTime", &TimeManager::CompareTime)
      .Method("setFrameRate", &TimeManager::setFrameRate)
      .Method("setTimeScale", &TimeManager::setTimeScale)
      .Method("RegisterLuaUpdateCallbacks", &TimeManager::RegisterLuaUpdateCallbacks)
      .Method("ClearLuaUpdateCallbacks", &TimeManager::ClearLuaUpdateCallbacks);

  // The two range draws are bound as stack functions because their result type depends on the
  // arguments: an ordinary binding has one fixed return type, while these push a whole number for
  // one call and a fraction for the next.
  registry.Class<RandomUtils>("RandomUtils")
      .Static("InitLevelRandom", &RandomUtils::InitLevelRandom)
      .Static("SetSeed", &RandomUtils::SetSeed)
      // A whole-number pair draws a whole number (max excluded), any other pair a number.
      .Static("LevelRange", pf::ScriptStackFunction{[](lua_State* L) {
                // LevelRange(1, 4) gives 1, 2 or 3, while LevelRange(1, 4.0) gives a number that
                // may have a fraction. A script that uses the result as an index must pass two
                // integers. The parameter types of the two lambdas choose between the int32 and
                // the float overload.
                return PushRange(
                    L, [](int32_t a, int32_t b) { return RandomUtils::LevelRange(a, b); },
                    [](float a, float b) { return RandomUtils::LevelRange(a, b); });
              }})
      .Static("Range", pf::ScriptStackFunction{[](lua_State* L) {
                // The argument rules are those of LevelRange, as both share PushRange; only the
                // function that makes the draw differs.
                return PushRange(
                    L, [](int32_t a, int32_t b) { return RandomUtils::Range(a, b); },
                    [](float a, float b) { return RandomUtils::Range(a, b); });
              }});

  // The loop argument may be left out in both play calls, but its default differs: PlaySound takes
  // false and PlayMusic takes true. Music meant to play through once needs an explicit false.
  registry.Class<SoundFxManager>("SoundFxManager")
      .StaticProperty("Instance", [] { return &SoundFxManager::Instance(); })
      .StaticProperty("enableSound", &SoundFxManager::enableSound)
      .Method("PlaySound", [](SoundFxManager& s, const std::string& clip,
                              std::optional<bool> loop) { s.PlaySound(clip, loop.value_or(false)); })
      .Method("PlayMusic", [](SoundFxManager& s, const std::string& clip,
                              std::optional<bool> loop) { s.PlayMusic(clip, loop.value_or(true)); })
      .Method("StopMusic", &SoundFxManager::StopMusic)
      .Method("setMusicVol", &SoundFxManager::setMusicVol)
      .Method("musicVolume", &SoundFxManager::musicVolume)
      .Method("StopAll", &SoundFxManager::StopAll);

  registry.Class<GameVibration>("GameVibration")
      .Static("VibratePop", &GameVibration::VibratePop)
      .Static("VibrationTimes", &GameVibration::VibrationTimes);

  registry
      .Class<ScreenCaptureUtils>("ScreenCaptureUtils")
      // The script names a picture below the data folder; any other path is refused, nothing written.
      .Static("ScreenCapture", [](const std::string& path, pf::ScriptFunction done) {
        // The test must come before the folder is put in front of the path: a path that climbs
        // with ".." would lead out of the data folder once joined.
        if (!pf::IsSafeRelativePath(path)) {
          pf::Log::Error(pf::Format("screen capture refused: \"{0}\" is not a path below the data folder", path));
          // The function is called on refusal too, so a script that waits for it is not left
          // hanging. It gets no argument in either case and cannot tell a refusal from a finished
          // capture; only the log shows the difference.
          if (done.IsAlive()) done.Call();
          return;
        }
        // The full name is the data folder, a slash and the script's path, so "shots/a.png" lands
        // in shots below that folder. A dead function becomes an empty callback through Action,
        // and the capture is still asked for.
        ScreenCaptureUtils::ScreenCapture(pf::Application::dataPath() + "/" + path, LuaUtilsLevel::captureTextureFolder,
                                          Action(done));
      });
}

}  // namespace

// The only way from outside to the four groups above, which are local to this unit. The registry
// is used during these calls alone; the bound lambdas keep script functions or member pointers,
// never the registry.
void BindComponentScripts(pf::ScriptRegistry& registry) {
  BindInterfaceComponents(registry);
  BindPointerEvents(registry);
  BindEffects(registry);
  BindFoundation(registry);
}

}  // namespace Vantor
