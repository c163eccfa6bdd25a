#pragma once

#include <cstdint>
#include <functional>

#include "board/GemstoneComponent.h"

namespace Vantor {

/// The touch part of a component-built piece that the player may drag: it holds the piece's own swipe rule,
/// which the entity asks before a swipe towards a cell starts (after the level's own blocks). Without a rule
/// every swipe the level lets through is allowed.
class GemstoneTouchComponent : public GemstoneComponent {
 public:
  using SwipeCheck = std::function<bool(int32_t toX, int32_t toY)>;

  GemstoneTouchComponent() : GemstoneComponent("GemstoneTouchComponent") {}

  void SetSwipeCheck(SwipeCheck check) { swipeCheck_ = std::move(check); }
  bool CanSwipe(int32_t toX, int32_t toY) const { return !swipeCheck_ || swipeCheck_(toX, toY); }

 private:
  SwipeCheck swipeCheck_;
};

}  // namespace Vantor
