/*
 * Animates the closing of the gap after a row has left a recycled list. RemoveRow notes where the
 * visible cells stand, reloads the list and stores a start and an end for each cell that must
 * travel; Update then moves them through Apply until the time is up. The owner's data must already
 * lack the row when RemoveRow is called, because the reload asks for the new count.
 */
#include "ui/RecycleScrollSlide.h"

#include <algorithm>
#include <map>

#include "platform/runtime/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "ui/RecycleScrollList.h"

namespace Vantor {

namespace pf = platform;

RecycleScrollSlide* RecycleScrollSlide::RemoveRow(RecycleScrollList& list, int32_t removedIndex, float time) {
  pf::RecyclingScroller* scroller = list.GetScroller();
  if (scroller == nullptr) return nullptr;
  // Where each row on screen stands now, in the world: the content itself may move when the list gets
  // shorter than the scrolled-to place.
  std::map<int32_t, pf::Vector3> before;
  float gap = -1.0f;
  for (const auto& view : scroller->activeCellViews()) {
    if (!view) continue;
    before[view->dataIndex] = view->transform().position();
    if (view->dataIndex == removedIndex && view->rectTransform() != nullptr) {
      const pf::Rect size = view->rectTransform()->rect();
      gap = (scroller->vertical() ? size.height : size.width) + scroller->spacing;
    }
  }
  list.RefreshNoMove();

  auto* slide = list.sceneObject().GetComponent<RecycleScrollSlide>();
  if (slide == nullptr) slide = list.sceneObject().AddComponent<RecycleScrollSlide>();
  slide->Apply(1.0f);  // a slide still running ends where it was going
  slide->moves_.clear();
  slide->time_ = time;
  slide->elapsed_ = 0.0f;
  for (const auto& view : scroller->activeCellViews()) {
    pf::RectTransform* rect = view ? view->rectTransform() : nullptr;
    if (rect == nullptr) continue;
    const int32_t row = view->dataIndex;
    // Turns a row number into the one it had before the removal: with row 2 removed, row 1 was row
    // 1 and the new row 2 was row 3.
    const int32_t cameFrom = row < removedIndex ? row : row + 1;
    const pf::Vector2 to = rect->anchoredPosition();
    pf::Vector2 from = to;
    if (auto found = before.find(cameFrom); found != before.end()) {
      // Setting the old world position and reading the anchored one back converts it to the
      // container's present coordinates, even if the content has moved. The cell then returns to
      // its new place.
      rect->set_position(found->second);
      from = rect->anchoredPosition();
      rect->set_anchoredPosition(to);
    } else if (row >= removedIndex) {
      // A row that was out of view below the gap comes up from one gap further on.
      const pf::Rect size = rect->rect();
      const float step = gap >= 0.0f ? gap : (scroller->vertical() ? size.height : size.width) + scroller->spacing;
      // Further down means a smaller y: with a removed row 60 high and a spacing of 10, a cell
      // bound for -140 starts at -210.
      from = scroller->vertical() ? pf::Vector2{to.x, to.y - step} : pf::Vector2{to.x + step, to.y};
    }
    if (from.x == to.x && from.y == to.y) continue;
    slide->moves_.push_back(Move{view, row, from, to});
  }
  if (time <= 0.0f) {
    slide->Apply(1.0f);
    slide->moves_.clear();
  } else {
    slide->Apply(0.0f);
  }
  return slide;
}

void RecycleScrollSlide::Apply(float share) {
  // OutQuad is fast at first: a share of 0.5 gives 0.75, so a move from -210 to -140 then stands
  // at -157.5.
  const float eased = pf::Easing::Evaluate(pf::Ease::OutQuad, share);
  for (const Move& move : moves_) {
    pf::RecyclingCellView* view = move.view.get();
    if (view == nullptr || view->dataIndex != move.dataIndex || !view->sceneObject().activeSelf()) continue;
    if (pf::RectTransform* rect = view->rectTransform())
      rect->set_anchoredPosition(
          {move.from.x + (move.to.x - move.from.x) * eased, move.from.y + (move.to.y - move.from.y) * eased});
  }
}

void RecycleScrollSlide::Update() {
  if (moves_.empty()) return;
  elapsed_ += pf::Time::unscaledDeltaTime();
  // RemoveRow leaves no moves when the time is zero or less, so the early return above keeps a
  // zero time_ out of this division.
  const float share = std::min(elapsed_ / time_, 1.0f);
  Apply(share);
  if (share >= 1.0f) moves_.clear();
}

}  // namespace Vantor
