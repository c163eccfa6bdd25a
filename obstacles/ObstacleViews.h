#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/IDisplayModel.h"

namespace Vantor {

/// The views of the obstacle kinds live above them: the views' module registers one maker per view class
/// name ("BellDisplayModel", ...) and the setter of a view's break effect, and the kinds ask for them by
/// name in their init. Without a registered maker a kind gets no view of its own (the board's plain view
/// then stands in), so the kinds play the same headless.
class ObstacleViews {
 public:
  using Maker = std::function<std::unique_ptr<IDisplayModel>()>;
  using BreakKeySetter = std::function<void(IDisplayModel& view, const std::string& key)>;

  ObstacleViews() = delete;

  static void Register(std::string_view viewName, Maker maker);
  /// Drops every maker and the setter (tests).
  static void Clear();
  /// A new view of that class, or null without a maker.
  static std::unique_ptr<IDisplayModel> Make(std::string_view viewName);
  static void SetBreakKeySetter(BreakKeySetter setter);
  /// Sets the effect the view plays when its piece is destroyed; nothing without a setter.
  static void SetBreakEffectKey(IDisplayModel& view, const std::string& key);
};

}  // namespace Vantor
