#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"

namespace Vantor {

/// Pages of a horizontal scroll view that snap into place after a drag. At start the content is made as wide
/// as the view times its number of children; page i stops at the normalized position w i / (c - w) (view
/// width w, content width c). A release projects the position by `sensitivity` along the drag, picks the
/// nearest stop (the earlier on a tie) and glides there: each frame the position covers clamp(t, 0, 1) of
/// what is left, t being the time since the release times `smooting`, until t reaches 1 (a quarter of a
/// second with the default 4). The toggles under `toggleList` show the page.
///
/// A single page has no width to scroll (c = w): its only stop is 0 rather than 0 / 0.
class PageControl : public platform::Component, public platform::IBeginDragHandler, public platform::IEndDragHandler {
 public:
  static constexpr const char* kTypeName = "PageControl";
  static void Register();

  std::function<void(int32_t)> OnPageChanged;
  float smooting = 4.0f;
  float sensitivity = 0.0f;
  platform::Ref<platform::Transform> toggleList;

  platform::RectTransform* GetScrollRectContent() const;
  /// Builds the stops again from the content's children (nothing without a scroll view or content).
  void UpdatePage();
  /// Jumps to a page's stop at once; an index outside the stops changes nothing.
  void pageTo(int32_t index);
  /// Records the page, telling OnPageChanged when it differs, without moving.
  void SetPageIndex(int32_t index);
  int32_t GetCurrentPageIndex() const { return currentPageIndex_; }
  /// Switches on the toggle of child `index` of `toggleList`.
  void GetIndex(int32_t index);

  void OnBeginDrag(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override;

  const std::vector<float>& pageStops() const { return posList_; }
  bool moving() const { return !stopMove_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::ScrollRect* Scroll() const;
  /// The index of the stop nearest to `position`, the first on a tie; -1 without stops.
  int32_t NearestStop(float position) const;

  std::vector<float> posList_;
  int32_t currentPageIndex_ = 0;
  float targethorizontal_ = 0.0f;
  bool isDrag_ = false;
  bool stopMove_ = true;
  float startTime_ = 0.0f;
  float startDragHorizontal_ = 0.0f;
};

}  // namespace Vantor
