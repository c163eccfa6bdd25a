#include "ui/UIEventFilter.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/ExecuteEvents.h"

namespace Vantor {

namespace pf = platform;

namespace {

/// Hands the event to the nearest parent of the filter's object that takes events of kind H.
template <typename H, typename Call>
void PassUp(UIEventFilter& filter, UIEventFilterType type, Call&& call) {
  if (!filter.Passes(type)) return;
  pf::Transform* parent = filter.transform().parent();
  if (parent != nullptr) pf::ExecuteEvents::ExecuteHierarchy<H>(&parent->sceneObject(), call);
}

}  // namespace

void UIEventFilter::Register() { pf::ComponentRegistry::Register<UIEventFilter>("UIEventFilter"); }

void UIEventFilter::Serialize(pf::FieldSet& fields) { fields.Field("passType", passType); }

void UIEventFilter::OnPointerDown(pf::PointerEventData& e) {
  PassUp<pf::IPointerDownHandler>(*this, UIEventFilterType::Down,
                                  [&e](pf::IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UIEventFilter::OnPointerUp(pf::PointerEventData& e) {
  PassUp<pf::IPointerUpHandler>(*this, UIEventFilterType::Up, [&e](pf::IPointerUpHandler& h) { h.OnPointerUp(e); });
}

void UIEventFilter::OnPointerClick(pf::PointerEventData& e) {
  PassUp<pf::IPointerClickHandler>(*this, UIEventFilterType::Click,
                                   [&e](pf::IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void UIEventFilter::OnBeginDrag(pf::PointerEventData& e) {
  PassUp<pf::IBeginDragHandler>(*this, UIEventFilterType::BeginDrag,
                                [&e](pf::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void UIEventFilter::OnDrag(pf::PointerEventData& e) {
  PassUp<pf::IDragHandler>(*this, UIEventFilterType::Drag, [&e](pf::IDragHandler& h) { h.OnDrag(e); });
}

void UIEventFilter::OnEndDrag(pf::PointerEventData& e) {
  PassUp<pf::IEndDragHandler>(*this, UIEventFilterType::EndDrag, [&e](pf::IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace Vantor
