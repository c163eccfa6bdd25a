/*
 * Turns each frame's touches into pointer events on interface objects. Process keeps one record
 * per finger from its start to its end, finds what lies under it and runs press, enter and exit,
 * drag and release from there. A finger that vanishes, or a system that is switched off, goes
 * through Forget, so that open presses and drags still get their closing events. Handlers can
 * destroy objects, change the selection or switch the system off, which is why references are read
 * again after calls and the active state is checked more than once.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/InputState.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasBatches.h"
#include "platform/ui/ExecuteEvents.h"

namespace Vantor::platform {

namespace {

// Built on first use, so it exists whenever the first system is enabled. Disabled systems stay
// listed; destroyed ones are dropped in current().
std::vector<Ref<EventSystem>>& Registry() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

// The objects from `object` up to the root, the object first.
std::vector<SceneObject*> Chain(SceneObject* object) {
  // Empty for a null object, which makes EnterAndExit leave everything.
  std::vector<SceneObject*> chain;
  for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent())
    chain.push_back(&t->sceneObject());
  return chain;
}

}  // namespace

EventSystem* EventSystem::current() {
  auto& registry = Registry();
  std::erase_if(registry, [](const Ref<EventSystem>& system) { return !system; });
  // The earliest registered system that is active wins; a later one takes over only while those
  // before it are off.
  for (const Ref<EventSystem>& system : registry)
    if (system->isActiveAndEnabled()) return system.get();
  return nullptr;
}

void EventSystem::OnEnable() {
  auto& registry = Registry();
  // A system enabled again keeps its old place and so its precedence.
  if (std::find(registry.begin(), registry.end(), Ref<EventSystem>(this)) == registry.end())
    registry.push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
  // Nothing may stay pressed or hovered while input is off.
  std::vector<std::shared_ptr<PointerEventData>> pointers = std::move(pointers_);
  // The list is emptied before the handlers run, so they see no pointers and cannot disturb the
  // loop over the local copy.
  pointers_.clear();
  for (const auto& pointer : pointers) Forget(*pointer);
}

// Walks all canvases afresh on every call, so keep the result rather than asking repeatedly.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  return RaycastCanvasGraphics(CollectCanvasGraphics(), screenPoint);
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  // An id of -1 means any pointer. The answer rests on the raycasts of the last Process, not on a
  // new one.
  for (const auto& pointer : pointers_)
    if ((pointerId == -1 || pointer->pointerId == pointerId) && pointer->pointerCurrentRaycast.isValid()) return true;
  return false;
}

// The raw pointer is good only while the finger stays tracked; do not keep it across frames.
const PointerEventData* EventSystem::pointer(int32_t pointerId) const { return Find(pointerId).get(); }

std::shared_ptr<PointerEventData> EventSystem::Find(int32_t pointerId) const {
  for (const auto& pointer : pointers_)
    if (pointer->pointerId == pointerId) return pointer;
  return nullptr;
}

void EventSystem::Process(const InputState& input) {
  if (!isActiveAndEnabled()) return;
  // A pointer whose finger is gone without an end (input reset) is let go without a click.
  for (size_t i = pointers_.size(); i-- > 0;) {
    // This copy keeps the record alive through Forget once it is erased from the list.
    std::shared_ptr<PointerEventData> pointer = pointers_[i];
    if (input.FindTouch(pointer->pointerId) != nullptr) continue;
    pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
    Forget(*pointer);
  }

  std::vector<CanvasGraphic> graphics = CollectCanvasGraphics();
  for (const Touch& touch : input.touches()) {
    // A handler of an earlier touch may have switched the system off.
    if (!isActiveAndEnabled()) return;
    std::shared_ptr<PointerEventData> pointer = Find(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      // The same finger starts again without its end having been seen: the old press is closed
      // without a click before a new record begins.
      if (pointer) {
        pointers_.erase(std::find(pointers_.begin(), pointers_.end(), pointer));
        Forget(*pointer);
      }
      pointer = std::make_shared<PointerEventData>();
      pointer->pointerId = touch.fingerId;
      pointers_.push_back(pointer);
    }
    if (!pointer) continue;  // down while input was off: ignored until it ends
    // Must come before the position is overwritten. A new record has no earlier position to
    // compare with, so a touch that just began gets a delta of zero.
    pointer->delta = touch.position - pointer->position;
    if (touch.phase == TouchPhase::Began) pointer->delta = Vector2::zero();
    pointer->position = touch.position;
    std::vector<RaycastResult> hits = RaycastCanvasGraphics(graphics, touch.position);
    pointer->pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    if (touch.phase == TouchPhase::Began) Press(*pointer);
    if (touch.ended()) {
      // Taken off the list before the handlers run, so during its release the finger no longer
      // counts as a pointer over the interface. The local copy keeps the data alive.
      pointers_.erase(std::remove(pointers_.begin(), pointers_.end(), pointer), pointers_.end());
      Release(*pointer, touch.phase == TouchPhase::Cancelled);
      continue;
    }
    // Press has already done this for a touch that just began.
    if (touch.phase != TouchPhase::Began) EnterAndExit(*pointer, pointer->pointerCurrentRaycast.gameObject.get());
    Drag(*pointer);
    // Graphics may have moved, appeared or gone in the handlers.
    graphics = CollectCanvasGraphics();
  }
  if (!isActiveAndEnabled()) return;
  if (SceneObject* selected = selected_.get())
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(input); });
}

void EventSystem::Press(PointerEventData& pointer) {
  // Set before the handlers run, so that one of them can still change a flag, such as turning the
  // drag threshold off.
  pointer.eligibleForClick = true;
  pointer.dragging = false;
  pointer.useDragThreshold = true;
  pointer.pressPosition = pointer.position;
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
  SceneObject* hit = pointer.pointerCurrentRaycast.gameObject.get();
  // A touch enters what it lands on as it comes down.
  EnterAndExit(pointer, hit);
  // What the press lands on takes the selection, or nothing does.
  SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hit));
  // The press belongs to the object that took the down event, which may be a parent of the one
  // hit.
  SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
  // Nothing took the down event, so the nearest click handler holds the press; otherwise an object
  // that handles only clicks would never get one.
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  pointer.pointerPress = pressed;
  pointer.rawPointerPress = hit;
  // Looked up apart from the press, so a button can hold the press while a parent that scrolls
  // holds the drag.
  pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  if (SceneObject* drag = pointer.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

void EventSystem::Drag(PointerEventData& pointer) {
  SceneObject* drag = pointer.pointerDrag.get();
  // A resting finger sends no drag events.
  if (drag == nullptr || pointer.delta.sqrMagnitude() == 0.0f) return;
  if (!pointer.dragging) {
    float threshold = float(pixelDragThreshold_);
    // Measured from where the press began, so a slow drag adds up over frames. Squares save the
    // root: with a threshold of 10, a move of (6, 7) gives 85 and waits, while (6, 8) gives 100
    // and starts.
    if (pointer.useDragThreshold && (pointer.position - pointer.pressPosition).sqrMagnitude() < threshold * threshold)
      return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
    // Set after the begin handler, which therefore still sees dragging as false.
    pointer.dragging = true;
  }
  // Once dragging, a press on another object is over: it gets its up and will not click.
  if (SceneObject* pressed = pointer.pointerPress.get(); pressed != nullptr && pressed != pointer.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    pointer.eligibleForClick = false;
    // With the press cleared, Release sends no second up event.
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
  }
  // Read again, as the handlers above may have destroyed or replaced the target.
  if (SceneObject* target = pointer.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(PointerEventData& pointer, bool cancelled) {
  SceneObject* hit = pointer.pointerCurrentRaycast.gameObject.get();
  if (SceneObject* pressed = pointer.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // A click only where the press was taken, and only if nothing turned the press into a drag.
    SceneObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Pressing a button's label and lifting on its icon still clicks, since both lead up to the
    // same button. The press is read again here, so a button destroyed by its own up handler gets
    // no click.
    if (!cancelled && pointer.eligibleForClick && clickHere != nullptr && clickHere == pointer.pointerPress.get())
      ExecuteEvents::Execute<IPointerClickHandler>(clickHere,
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
  }
  pointer.eligibleForClick = false;
  pointer.pointerPress = nullptr;
  pointer.rawPointerPress = nullptr;
  // Only a drag that really began gets an end, and its handler still sees dragging as true.
  if (SceneObject* drag = pointer.pointerDrag.get(); drag != nullptr && pointer.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
  pointer.dragging = false;
  pointer.pointerDrag = nullptr;
  // A lifted finger is over nothing.
  EnterAndExit(pointer, nullptr);
}

void EventSystem::Forget(PointerEventData& pointer) {
  // Up, end-drag and exit events still go out; only the click is withheld.
  pointer.eligibleForClick = false;
  Release(pointer, true);
}

void EventSystem::EnterAndExit(PointerEventData& pointer, SceneObject* entered) {
  // Null does not take this shortcut, so objects still listed as hovered get their exit even if
  // the one entered last has been destroyed.
  if (entered != nullptr && pointer.pointerEnter.get() == entered) return;
  std::vector<SceneObject*> chain = Chain(entered);
  // Exit what is no longer under the pointer, the deepest first; keep what the new object shares with it.
  std::vector<Ref<SceneObject>> hovered = std::move(pointer.hovered);
  pointer.hovered.clear();
  for (const Ref<SceneObject>& old : hovered) {
    SceneObject* object = old.get();
    // Destroyed since it was entered, so there is nobody to tell.
    if (object == nullptr) continue;
    if (std::find(chain.begin(), chain.end(), object) != chain.end()) continue;
    ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
  }
  // Changed between the two loops: exit handlers still see the old object, enter handlers the new
  // one.
  pointer.pointerEnter = entered;
  // Moving from a label to an icon in the same row exits the label and enters the icon, while the
  // row hears nothing. The list is rebuilt deepest first, the order in which the exits rely on it.
  for (SceneObject* object : chain) {
    bool already =
        std::any_of(hovered.begin(), hovered.end(), [&](const Ref<SceneObject>& h) { return h.get() == object; });
    if (!already)
      ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
    pointer.hovered.push_back(object);
  }
}

void EventSystem::Serialize(FieldSet& fields) { fields.Field("pixelDragThreshold", pixelDragThreshold_); }

SceneObject* EventSystem::currentSelectedGameObject() const { return selected_.get(); }

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  SceneObject* old = selected_.get();
  // Selecting the selected object again sends no events.
  if (old == selected) return;
  // Stored before the deselect handler runs, so a choice made inside that handler is not
  // overwritten afterwards.
  selected_ = Ref<SceneObject>(selected);
  if (old != nullptr) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have chosen another object meanwhile; only the one still chosen hears its select.
  if (selected != nullptr && selected_.get() == selected)
    ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace Vantor::platform
