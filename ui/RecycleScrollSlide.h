#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/RecyclingScroller.h"

namespace Vantor {

class RecycleScrollList;

/// The slide of a recycled list when a row leaves it: the cells on screen start where their rows stood
/// before and glide into their new places (an ease-out over `kSlideTime` of unscaled time), so the rows
/// below the gap close it instead of jumping. A cell that the scroller takes back or gives to another row
/// mid-way stops sliding; the scroller has placed it already.
///
/// It lives on the list's object and is added by the first `RemoveRow`; the scene owns it.
class RecycleScrollSlide : public platform::Component {
 public:
  static constexpr const char* kTypeName = "RecycleScrollSlide";
  static constexpr float kSlideTime = 0.25f;

  /// For an owner that has just taken row `removedIndex` out of its data: reloads the list in place and
  /// slides its cells. Nothing without a scroller; returns the slide.
  static RecycleScrollSlide* RemoveRow(RecycleScrollList& list, int32_t removedIndex, float time = kSlideTime);

  bool sliding() const { return !moves_.empty(); }

 protected:
  void Update() override;

 private:
  struct Move {
    platform::Ref<platform::RecyclingCellView> view;
    int32_t dataIndex = 0;
    platform::Vector2 from;
    platform::Vector2 to;
  };
  void Apply(float share);

  std::vector<Move> moves_;
  float time_ = kSlideTime;
  float elapsed_ = 0.0f;
};

}  // namespace Vantor
