#include "ui/UIInfiniteTable.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Template.h"
#include "platform/ui/ScrollRect.h"

namespace Vantor {

namespace pf = platform;

void UIInfiniteTable::Register() { pf::ComponentRegistry::Register<UIInfiniteTable>(kTypeName); }

void UIInfiniteTable::Serialize(pf::FieldSet& fields) {
  fields.Field("mLayout", mLayout);
  fields.Field("mColumns", mColumns);
  fields.Field("mItemSize", mItemSize);
  fields.Field("mSpcaing", mSpcaing);
  fields.Field("mTopSpcaing", mTopSpcaing);
  fields.Field("mAddLength", mAddLength);
  fields.Field("cellItem", cellItem);
}

int32_t UIInfiniteTable::Lines(int32_t count) const {
  const int32_t columns = std::max(mColumns, 1);
  return count <= 0 ? 0 : (count + columns - 1) / columns;
}

float UIInfiniteTable::ContentLength(int32_t count) const {
  const auto lines = static_cast<float>(Lines(count));
  const float item = Along(mItemSize), gap = Along(mSpcaing);
  const float body = lines > 0.0f ? std::trunc(item * lines + gap * (lines - 1.0f)) : 0.0f;
  return body + mTopSpcaing + mAddLength;
}

pf::Vector2 UIInfiniteTable::ItemPosition(int32_t k) const {
  const int32_t columns = std::max(mColumns, 1);
  const int32_t line = k / columns, slot = k - line * columns;
  const float w = mItemSize.x, h = mItemSize.y;
  if (mLayout == Layout::Vertical)
    return {(w + mSpcaing.x) * static_cast<float>(slot) - (w + mSpcaing.x) * static_cast<float>(columns - 1) / 2.0f,
            -(mTopSpcaing + h / 2.0f + (h + mSpcaing.y) * static_cast<float>(line))};
  return {mTopSpcaing + w / 2.0f + (w + mSpcaing.x) * static_cast<float>(line),
          (h + mSpcaing.y) * static_cast<float>(columns - 1) / 2.0f - (h + mSpcaing.y) * static_cast<float>(slot)};
}

int32_t UIInfiniteTable::FirstVisibleLine(float anchoredPosition) const {
  const float step = Along(mItemSize) + Along(mSpcaing);
  if (!(step > 0.0f)) return 0;
  const float along = std::max(anchoredPosition, 0.0f) - mTopSpcaing;
  return std::max(static_cast<int32_t>(std::floor(along / step)), 0);
}

float UIInfiniteTable::ContentScroll() const {
  auto* scroll = sceneObject().GetComponent<pf::ScrollRect>();
  pf::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (content == nullptr) return 0.0f;
  // A vertical list moves its content up, a horizontal one to the left.
  return mLayout == Layout::Vertical ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

int32_t UIInfiniteTable::VisibleLines() const {
  auto* scroll = sceneObject().GetComponent<pf::ScrollRect>();
  pf::RectTransform* view = scroll ? scroll->viewport() : nullptr;
  const float step = Along(mItemSize) + Along(mSpcaing);
  if (view == nullptr || !(step > 0.0f)) return 1;
  const float length = mLayout == Layout::Vertical ? view->rect().height : view->rect().width;
  return static_cast<int32_t>(std::ceil(length / step)) + 1;
}

void UIInfiniteTable::set_TableDataCount(int32_t count) {
  mTableDataCount_ = std::max(count, 0);
  auto* scroll = sceneObject().GetComponent<pf::ScrollRect>();
  if (pf::RectTransform* content = scroll ? scroll->content() : nullptr)
    content->SetSizeWithCurrentAnchors(mLayout == Layout::Vertical ? pf::RectAxis::Vertical : pf::RectAxis::Horizontal,
                                       ContentLength(mTableDataCount_));
  RefreshData();
}

void UIInfiniteTable::RefreshData() {
  auto* scroll = sceneObject().GetComponent<pf::ScrollRect>();
  pf::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (content == nullptr || !cellItem) return;
  const int32_t columns = std::max(mColumns, 1);
  const auto wanted = static_cast<size_t>(VisibleLines() * columns);
  while (mItemList_.size() < wanted) {
    pf::SceneObject* made = pf::Instantiate(*cellItem, content, false);
    if (made == nullptr) break;
    made->SetActive(true);
    made->transform().set_localScale(pf::Vector3::one());
    made->set_layer(content->sceneObject().layer());
    mItemList_.emplace_back(made);
    if (onGetItemComponent) onGetItemComponent(made);
  }
  mCurLineIndex_ = FirstVisibleLine(ContentScroll());
  const int32_t first = mCurLineIndex_ * columns;
  for (size_t i = 0; i < mItemList_.size(); ++i) {
    pf::SceneObject* item = mItemList_[i].get();
    if (item == nullptr) continue;
    const int32_t k = first + static_cast<int32_t>(i);
    if (k < mTableDataCount_) {
      const pf::Vector2 at = ItemPosition(k);
      item->transform().set_localPosition({at.x, at.y, 0.0f});
      if (onReposition) onReposition(item, k, static_cast<int32_t>(i));
    } else {
      item->transform().set_localPosition({kParked, kParked, kParked});
    }
  }
}

void UIInfiniteTable::LateUpdate() {
  if (mItemList_.empty()) return;
  if (FirstVisibleLine(ContentScroll()) != mCurLineIndex_) RefreshData();
}

}  // namespace Vantor
