#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"

namespace Vantor::platform {

class RecyclingScroller;
class ScrollRect;

/// One cell of a recycling scroller: a copy of a cell template that the scroller lays out on a data row and
/// takes back when the row leaves the view.
class RecyclingCellView : public Component {
 public:
  static constexpr const char* kTypeName = "RecyclingCellView";
  /// Views of the same identifier are reused for one another; a template's name when left empty.
  std::string cellIdentifier;
  int32_t dataIndex = 0;
  int32_t cellIndex = 0;
  /// Draws the view again for its row; nothing by default.
  virtual void RefreshCellView() {}

  RectTransform* rectTransform() { return dynamic_cast<RectTransform*>(&transform()); }
  void Serialize(FieldSet& fields) override;
};

/// What a recycling scroller asks of its owner: the number of rows, each row's length along the scroll axis,
/// and a view for a row (usually one taken back through `RecyclingScroller::GetCellView`).
class IRecyclingScrollerDelegate {
 public:
  virtual ~IRecyclingScrollerDelegate() = default;
  virtual int32_t GetNumberOfCells(RecyclingScroller& scroller) = 0;
  virtual float GetCellViewSize(RecyclingScroller& scroller, int32_t dataIndex) = 0;
  virtual RecyclingCellView* GetCellView(RecyclingScroller& scroller, int32_t dataIndex, int32_t cellIndex) = 0;
};

/// A list of many rows over a few views, on the ScrollRect of its object. Rows follow one another from the
/// content's start (top for a vertical scroller, left for a horizontal one) with `paddingStart` before the
/// first, `spacing` between two and `paddingEnd` after the last. Only the rows that meet the view have views;
/// a row leaving the view gives its view back (hidden) for the next row of the same template. The scroll
/// position is the distance from the content's start to the view's start.
class RecyclingScroller : public Component {
 public:
  static constexpr const char* kTypeName = "RecyclingScroller";
  enum class ScrollDirection : int32_t { Vertical = 0, Horizontal = 1 };

  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  float spacing = 0.0f;
  float paddingStart = 0.0f;
  float paddingEnd = 0.0f;
  IRecyclingScrollerDelegate* delegate = nullptr;
  /// Told of every view the scroller makes (not of views reused).
  std::function<void(RecyclingCellView*)> cellViewInstantiated;

  ScrollRect* scrollRect() const;
  bool vertical() const { return scrollDirection == ScrollDirection::Vertical; }

  /// A view of `cellPrefab`'s identifier given back earlier, or a new copy of it under the content.
  RecyclingCellView* GetCellView(RecyclingCellView* cellPrefab);

  /// Asks the delegate for the rows again, lays the content out and puts the view at `scrollPositionFactor`
  /// (0 the start, 1 the end) of the scrollable length.
  void ReloadData(float scrollPositionFactor = 0.0f);
  /// Asks for the rows again and keeps the scroll position (clamped to the new length).
  void ReloadDataInPlace();
  /// Draws every view on screen again for its row.
  void RefreshActiveCellViews();
  /// The view on `dataIndex`, none when that row is not in view.
  RecyclingCellView* GetCellViewAtDataIndex(int32_t dataIndex) const;
  const std::vector<Ref<RecyclingCellView>>& activeCellViews() const { return active_; }

  int32_t NumberOfCells() const { return static_cast<int32_t>(sizes_.size()); }
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  /// How far the content can scroll (content length less view length, at least 0).
  float ScrollSize() const;
  /// The scroll position that puts `dataIndex` at the view's start, `scrollerOffset` (a share of the view)
  /// and `cellOffset` (a share of the row) apart; `useSpacing` shows the gap before the row as well. Clamped
  /// to the scrollable length.
  float JumpPosition(int32_t dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                     bool useSpacing = true) const;
  /// Scrolls to `JumpPosition` at once (`tweenTime` ≤ 0) or over `tweenTime` seconds along `tweenType`;
  /// `jumpComplete` once there. A new jump ends a running one.
  void JumpToDataIndex(int32_t dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                       Ease tweenType = Ease::Linear, float tweenTime = 0.0f, std::function<void()> jumpComplete = {});
  bool IsTweening() const { return tweening_; }

  void Serialize(FieldSet& fields) override;

 protected:
  void LateUpdate() override;

 private:
  RectTransform* Content() const;
  float ViewLength() const;
  void ResizeContent();
  /// Gives back the views that left [position, position + view] and asks for the rows that came in.
  void LayoutVisible(bool redrawAll);
  void Recycle(size_t activeIndex);
  void Place(RecyclingCellView& view, int32_t dataIndex) const;

  std::vector<float> sizes_;
  std::vector<float> starts_;  // each row's start from the content's start
  std::vector<Ref<RecyclingCellView>> active_;
  std::vector<Ref<RecyclingCellView>> recycled_;
  int32_t firstShown_ = 0;
  int32_t lastShown_ = -1;
  float laidOutAt_ = -1.0f;
  bool tweening_ = false;
  float tweenFrom_ = 0.0f, tweenTo_ = 0.0f, tweenTime_ = 0.0f, tweenElapsed_ = 0.0f;
  Ease tweenEase_ = Ease::Linear;
  std::function<void()> jumpComplete_;
};

}  // namespace Vantor::platform
