/*
 * Snaps a horizontal scroll view to page stops. UpdatePage turns the content's children into
 * normalized stops, OnEndDrag chooses one of them as the target, and Update glides there until
 * stopMove_ is set. Start sizes the content before it builds the stops, because their spacing
 * depends on the content's width.
 */
#include "ui/PageControl.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"

namespace Vantor {

namespace pf = platform;

void PageControl::Register() { pf::ComponentRegistry::Register<PageControl>(kTypeName); }

void PageControl::Serialize(pf::FieldSet& fields) {
  fields.Field("smooting", smooting);
  fields.Field("sensitivity", sensitivity);
  fields.Field("toggleList", toggleList);
}

pf::ScrollRect* PageControl::Scroll() const { return sceneObject().GetComponent<pf::ScrollRect>(); }

pf::RectTransform* PageControl::GetScrollRectContent() const {
  pf::ScrollRect* scroll = Scroll();
  return scroll ? scroll->content() : nullptr;
}

void PageControl::Start() {
  pf::ScrollRect* scroll = Scroll();
  pf::RectTransform* content = GetScrollRectContent();
  pf::RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (content != nullptr && view != nullptr) {
    const pf::Rect v = view->rect();
    const auto pages = static_cast<float>(content->childCount());
    content->SetSizeWithCurrentAnchors(pf::RectAxis::Horizontal, v.width * pages);
    content->SetSizeWithCurrentAnchors(pf::RectAxis::Vertical, v.height);
  }
  UpdatePage();
}

void PageControl::UpdatePage() {
  pf::ScrollRect* scroll = Scroll();
  pf::RectTransform* content = GetScrollRectContent();
  pf::RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (content == nullptr || view == nullptr) return;
  // A view 100 wide with three pages has content 300 and range 200, so the stops are 0, 0.5 and 1.
  posList_.clear();
  const float w = view->rect().width;
  const float range = content->rect().width - w;
  for (int32_t i = 0; i < content->childCount(); ++i)
    posList_.push_back(range > 0.0f ? w * static_cast<float>(i) / range : 0.0f);
}

int32_t PageControl::NearestStop(float position) const {
  int32_t best = -1;
  float bestDistance = 0.0f;
  for (size_t i = 0; i < posList_.size(); ++i) {
    const float distance = std::fabs(posList_[i] - position);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int32_t>(i);
      bestDistance = distance;
    }
  }
  return best;
}

void PageControl::pageTo(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= posList_.size()) return;
  if (pf::ScrollRect* scroll = Scroll()) scroll->set_horizontalNormalizedPosition(posList_[static_cast<size_t>(index)]);
  SetPageIndex(index);
  GetIndex(index);
}

// The page starts at 0, so choosing page 0 first raises no event. The index is stored before the
// callback runs, so the callback already reads the new page.
void PageControl::SetPageIndex(int32_t index) {
  if (index == currentPageIndex_) return;
  currentPageIndex_ = index;
  if (OnPageChanged) OnPageChanged(index);
}

void PageControl::GetIndex(int32_t index) {
  if (!toggleList || index < 0 || index >= toggleList->childCount()) return;
  if (auto* toggle = toggleList->GetChild(index)->sceneObject().GetComponent<pf::Toggle>()) toggle->set_isOn(true);
}

void PageControl::OnBeginDrag(pf::PointerEventData&) {
  isDrag_ = true;
  // Children may have been added or removed since the last build, so the stops are renewed before
  // the release picks one.
  UpdatePage();
  if (pf::ScrollRect* scroll = Scroll()) startDragHorizontal_ = scroll->horizontalNormalizedPosition();
}

void PageControl::OnEndDrag(pf::PointerEventData&) {
  pf::ScrollRect* scroll = Scroll();
  isDrag_ = false;
  if (scroll == nullptr) return;
  const float position = scroll->horizontalNormalizedPosition();
  // With stops 0, 0.5 and 1, a drag from 0 to 0.2 at sensitivity 0 stays on page 0; at sensitivity
  // 1 it projects to 0.4 and picks page 1.
  const float projected = pf::Mathf::Clamp01(position + (position - startDragHorizontal_) * sensitivity);
  const int32_t page = NearestStop(projected);
  if (page < 0) return;
  SetPageIndex(page);
  GetIndex(page);
  targethorizontal_ = posList_[static_cast<size_t>(page)];
  // The glide's clock restarts with each release; clearing stopMove_ is what lets Update move the
  // content.
  startTime_ = 0.0f;
  stopMove_ = false;
  // The snap, not the view's own glide, brings the content to rest.
  scroll->StopMovement();
}

void PageControl::Update() {
  if (isDrag_ || stopMove_) return;
  pf::ScrollRect* scroll = Scroll();
  if (scroll == nullptr) return;
  startTime_ += pf::Time::deltaTime();
  const float t = startTime_ * smooting;
  const float position = scroll->horizontalNormalizedPosition();
  // The share grows while the remainder shrinks: with smooting 4 and frames of 0.125 s, t is 0.5
  // then 1, so a glide from 0 to 1 goes to 0.5 and then lands exactly on 1.
  scroll->set_horizontalNormalizedPosition(position + pf::Mathf::Clamp01(t) * (targethorizontal_ - position));
  if (t >= 1.0f) stopMove_ = true;
}

}  // namespace Vantor
