/*
 * Shows a long list with cell views only for the rows in sight. ResizeContent asks the delegate
 * for the count and sizes and caches each row's start; LayoutVisible searches those starts,
 * recycles views that left the range and asks the delegate for the missing ones. GetCellView
 * serves such requests from the `recycled_` pool before it instantiates a copy. Scrolling,
 * reloading and jumping all end in LayoutVisible, and LateUpdate drives timed jumps and catches
 * movement made elsewhere. The cached sizes stay as they are until a reload, so changed data needs
 * one.
 */
#include "platform/ui/RecyclingScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/ScrollRect.h"

namespace Vantor::platform {

void RecyclingCellView::Serialize(FieldSet& fields) { fields.Field("cellIdentifier", cellIdentifier); }

namespace {
// An empty identifier falls back to the object's name, so templates without one are told apart by
// name.
std::string IdentifierOf(RecyclingCellView& view) {
  return view.cellIdentifier.empty() ? view.sceneObject().name() : view.cellIdentifier;
}
}  // namespace

ScrollRect* RecyclingScroller::scrollRect() const { return sceneObject().GetComponent<ScrollRect>(); }

RectTransform* RecyclingScroller::Content() const {
  ScrollRect* scroll = scrollRect();
  return scroll ? scroll->content() : nullptr;
}

float RecyclingScroller::ViewLength() const {
  ScrollRect* scroll = scrollRect();
  RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (view == nullptr) return 0.0f;
  return vertical() ? view->rect().height : view->rect().width;
}

// How far the content can travel: 1000 of content in a view of 300 gives 700, and content shorter
// than the view gives 0.
float RecyclingScroller::ScrollSize() const {
  RectTransform* content = Content();
  if (content == nullptr) return 0.0f;
  const float length = vertical() ? content->rect().height : content->rect().width;
  return std::max(length - ViewLength(), 0.0f);
}

float RecyclingScroller::ScrollPosition() const {
  RectTransform* content = Content();
  if (content == nullptr) return 0.0f;
  // A vertical list moves its content up, a horizontal one to the left.
  return vertical() ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

void RecyclingScroller::SetScrollPosition(float position) {
  ScrollRect* scroll = scrollRect();
  const float range = ScrollSize();
  if (scroll == nullptr) return;
  // Position 100 in a range of 400 is a share of 0.25. Nothing to scroll gives 0, which also
  // avoids a division by zero.
  const float share = range > 0.0f ? Mathf::Clamp01(position / range) : 0.0f;
  // The vertical normalized position counts from the bottom, so a share of 0.25 is set as 0.75.
  if (vertical())
    scroll->set_verticalNormalizedPosition(1.0f - share);
  else
    scroll->set_horizontalNormalizedPosition(share);
  LayoutVisible(false);
}

// Takes the first pooled view with the template's identifier, or makes a new one under the
// content. A pooled view comes back still inactive and with its old data; LayoutVisible switches
// it on once the delegate has returned it. cellViewInstantiated is called for new copies only.
RecyclingCellView* RecyclingScroller::GetCellView(RecyclingCellView* cellPrefab) {
  if (cellPrefab == nullptr) return nullptr;
  const std::string id = IdentifierOf(*cellPrefab);
  for (size_t i = 0; i < recycled_.size(); ++i) {
    RecyclingCellView* view = recycled_[i].get();
    if (view == nullptr || IdentifierOf(*view) != id) continue;
    Ref<RecyclingCellView> keep = recycled_[i];
    recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(i));
    return keep.get();
  }
  RectTransform* content = Content();
  SceneObject* made = Instantiate(cellPrefab->sceneObject(), content, false);
  auto* view = made ? made->GetComponent<RecyclingCellView>() : nullptr;
  if (view == nullptr) return nullptr;
  // A copy answers to its template's identifier, whatever name the owner gives it.
  view->cellIdentifier = id;
  made->transform().set_localScale(Vector3::one());
  if (cellViewInstantiated) cellViewInstantiated(view);
  return view;
}

// Rebuilds the row tables and the content's length. With paddingStart 10, two cells of 50, spacing
// 5 and paddingEnd 10, the starts are 10 and 65 and the length is 125. No delegate or a negative
// count means no rows, and negative sizes count as 0, which keeps the starts in ascending order
// for the binary searches.
void RecyclingScroller::ResizeContent() {
  const int32_t count = delegate ? std::max(delegate->GetNumberOfCells(*this), 0) : 0;
  sizes_.assign(static_cast<size_t>(count), 0.0f);
  starts_.assign(static_cast<size_t>(count), 0.0f);
  float at = paddingStart;
  for (int32_t i = 0; i < count; ++i) {
    const float size = std::max(delegate->GetCellViewSize(*this, i), 0.0f);
    sizes_[static_cast<size_t>(i)] = size;
    starts_[static_cast<size_t>(i)] = at;
    // Spacing goes between cells only, not after the last.
    at += size + (i + 1 < count ? spacing : 0.0f);
  }
  at += paddingEnd;
  if (RectTransform* content = Content())
    content->SetSizeWithCurrentAnchors(vertical() ? RectAxis::Vertical : RectAxis::Horizontal, at);
}

// A factor of 0 shows the start of the list and 1 its end. A timed jump under way is dropped
// without its jumpComplete being called.
void RecyclingScroller::ReloadData(float scrollPositionFactor) {
  tweening_ = false;
  while (!active_.empty()) Recycle(active_.size() - 1);
  // Must follow the recycling and precede the scroll, because ScrollSize depends on the new
  // content length.
  ResizeContent();
  SetScrollPosition(ScrollSize() * Mathf::Clamp01(scrollPositionFactor));
  LayoutVisible(true);
}

void RecyclingScroller::ReloadDataInPlace() {
  // Read before the content is resized, so that the old offset can be restored as far as the new
  // length allows.
  const float position = ScrollPosition();
  tweening_ = false;
  while (!active_.empty()) Recycle(active_.size() - 1);
  ResizeContent();
  SetScrollPosition(std::min(position, ScrollSize()));
  LayoutVisible(true);
}

// RefreshCellView must not reload or scroll this list, as that would change `active_` during the
// loop.
void RecyclingScroller::RefreshActiveCellViews() {
  for (auto& view : active_)
    if (view) view->RefreshCellView();
}

// Finds only rows that have a view at the moment; a row out of sight gives null.
RecyclingCellView* RecyclingScroller::GetCellViewAtDataIndex(int32_t dataIndex) const {
  for (const auto& view : active_)
    if (view && view->dataIndex == dataIndex) return view.get();
  return nullptr;
}

void RecyclingScroller::Recycle(size_t activeIndex) {
  // Copied before the erase, which removes the slot. A view that has been destroyed is dropped and
  // does not enter the pool.
  Ref<RecyclingCellView> view = active_[activeIndex];
  active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(activeIndex));
  if (!view) return;
  view->sceneObject().SetActive(false);
  recycled_.push_back(view);
}

// `dataIndex` must lie within the tables made by ResizeContent; it is not checked here.
void RecyclingScroller::Place(RecyclingCellView& view, int32_t dataIndex) const {
  auto* rect = view.rectTransform();
  if (rect == nullptr) return;
  const float start = starts_[static_cast<size_t>(dataIndex)], size = sizes_[static_cast<size_t>(dataIndex)];
  if (vertical()) {
    // Across the whole width, from the top down.
    rect->set_anchorMin({0.0f, 1.0f});
    rect->set_anchorMax({1.0f, 1.0f});
    rect->set_pivot({0.5f, 1.0f});
    // The anchors span the width, so a delta of 0 means full width, while the height is `size`
    // itself. A start of 120 is placed at y -120 because y points up.
    rect->set_sizeDelta({0.0f, size});
    rect->set_anchoredPosition({0.0f, -start});
  } else {
    // The same turned on its side: full height, with the left edge at `start`.
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({0.0f, 1.0f});
    rect->set_pivot({0.0f, 0.5f});
    rect->set_sizeDelta({size, 0.0f});
    rect->set_anchoredPosition({start, 0.0f});
  }
}

// Brings the views in line with the scroll position. `redrawAll` only skips the early return for
// an unchanged range; rows that already have a view keep it, so the reload methods recycle
// everything first.
void RecyclingScroller::LayoutVisible(bool redrawAll) {
  const float position = ScrollPosition(), end = position + ViewLength();
  laidOutAt_ = position;
  const auto count = static_cast<int32_t>(sizes_.size());
  // The rows that meet [position, end]: the first whose end lies past the view's start, up to the last that
  // starts before the view's end.
  int32_t first = 0, last = -1;
  if (count > 0) {
    // With cells of 50, spacing 10, starts 0, 60, 120 and a view from 55 to 155, the search lands
    // on row 0. That row ends at 50, before the view, so first becomes 1. The second search gives
    // last = 2.
    auto firstIt = std::upper_bound(starts_.begin(), starts_.end(), position);
    first = std::max(static_cast<int32_t>(firstIt - starts_.begin()) - 1, 0);
    if (starts_[static_cast<size_t>(first)] + sizes_[static_cast<size_t>(first)] <= position && first + 1 < count)
      ++first;
    auto lastIt = std::lower_bound(starts_.begin(), starts_.end(), end);
    last = std::min(static_cast<int32_t>(lastIt - starts_.begin()) - 1, count - 1);
  }
  // Runs backwards because Recycle erases from `active_`, which shifts the later entries.
  for (size_t i = active_.size(); i-- > 0;) {
    const RecyclingCellView* view = active_[i].get();
    if (view == nullptr || view->dataIndex < first || view->dataIndex > last) Recycle(i);
  }
  // Small movements within the same rows end here, without asking the delegate for anything.
  if (!redrawAll && first == firstShown_ && last == lastShown_ && !active_.empty()) return;
  firstShown_ = first;
  lastShown_ = last;
  if (delegate == nullptr) return;
  for (int32_t k = first; k <= last; ++k) {
    if (GetCellViewAtDataIndex(k) != nullptr) continue;
    RecyclingCellView* view = delegate->GetCellView(*this, k, k - first);
    // A null from the delegate leaves that row blank.
    if (view == nullptr) continue;
    // The indices are set before the object is switched on, so code that runs on activation
    // already sees the right row.
    view->dataIndex = k;
    view->cellIndex = k - first;
    if (!view->sceneObject().activeSelf()) view->sceneObject().SetActive(true);
    Place(*view, k);
    active_.emplace_back(view);
  }
  // Views stay ordered by row so the first on screen comes first.
  std::sort(active_.begin(), active_.end(),
            [](const Ref<RecyclingCellView>& a, const Ref<RecyclingCellView>& b) {
              return (a ? a->dataIndex : -1) < (b ? b->dataIndex : -1);
            });
}

// Gives the scroll position that puts the point `cellOffset` of the cell at the point
// `scrollerOffset` of the view, both as shares. For a start of 200, size 50, view 300 and both
// offsets 0.5 it is 200 + 25 - 150 = 75. An index out of range goes to the nearest row, and the
// result stays within the scroll range.
float RecyclingScroller::JumpPosition(int32_t dataIndex, float scrollerOffset, float cellOffset,
                                      bool useSpacing) const {
  if (sizes_.empty()) return 0.0f;
  const auto k = static_cast<size_t>(std::clamp(dataIndex, 0, static_cast<int32_t>(sizes_.size()) - 1));
  float at = starts_[k] + cellOffset * sizes_[k] - scrollerOffset * ViewLength();
  // Stops one spacing earlier so that the gap before the cell shows; the first row has none.
  if (useSpacing && k > 0) at -= spacing;
  return std::clamp(at, 0.0f, ScrollSize());
}

void RecyclingScroller::JumpToDataIndex(int32_t dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        Ease tweenType, float tweenTime, std::function<void()> jumpComplete) {
  const float target = JumpPosition(dataIndex, scrollerOffset, cellOffset, useSpacing);
  if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
  // A zero, negative or NaN time jumps at once, so LateUpdate never divides by such a time.
  if (!(tweenTime > 0.0f)) {
    tweening_ = false;
    SetScrollPosition(target);
    if (jumpComplete) jumpComplete();
    return;
  }
  tweening_ = true;
  // A new timed jump replaces one under way, starting from wherever that one has got to; the
  // earlier jumpComplete is overwritten uncalled.
  tweenFrom_ = ScrollPosition();
  tweenTo_ = target;
  tweenTime_ = tweenTime;
  tweenElapsed_ = 0.0f;
  tweenEase_ = tweenType;
  jumpComplete_ = std::move(jumpComplete);
}

void RecyclingScroller::LateUpdate() {
  if (tweening_) {
    // Unscaled time keeps the jump moving while the game's time scale is 0.
    tweenElapsed_ += Time::unscaledDeltaTime();
    const float t = Mathf::Clamp01(tweenElapsed_ / tweenTime_);
    // Stopped on every step so that the scroll rect's own velocity does not work against the jump.
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    SetScrollPosition(tweenFrom_ + (tweenTo_ - tweenFrom_) * Easing::Evaluate(tweenEase_, t));
    if (t >= 1.0f) {
      tweening_ = false;
      // The callback is moved out and the state cleared before the call, so it may start another
      // jump without that being wiped afterwards.
      auto done = std::move(jumpComplete_);
      jumpComplete_ = {};
      if (done) done();
    }
    return;
  }
  // Catches content moved by something other than SetScrollPosition, such as a drag on the scroll
  // rect.
  if (ScrollPosition() != laidOutAt_) LayoutVisible(false);
}

// Only the layout settings are stored; the delegate, callbacks and row tables have to be supplied
// at run time.
void RecyclingScroller::Serialize(FieldSet& fields) {
  fields.Field("scrollDirection", scrollDirection);
  fields.Field("spacing", spacing);
  fields.Field("paddingStart", paddingStart);
  fields.Field("paddingEnd", paddingEnd);
}

}  // namespace Vantor::platform
