#pragma once

#include <functional>

#include "board/GemstoneComponent.h"

namespace Vantor {

/// Whether a component-built piece counts as a board target now (for aiming and the target scan). A delegate
/// set by another part of the piece (the bottom target of a cover) answers in place of the flag.
class BoardTargetComponent : public GemstoneComponent {
 public:
  using IsLevelTarget = std::function<bool(GemstoneEntity*)>;

  BoardTargetComponent() : GemstoneComponent("BoardTargetComponent") {}

  /// The delegate's answer for the entity when one is set, else the flag.
  bool IsTarget() const { return LevelTargetDelegate ? LevelTargetDelegate(gemstoneEntity) : _isTarget; }
  void set_IsTarget(bool value) { _isTarget = value; }
  bool IsPriority() const { return _isPriority; }
  void set_IsPriority(bool value) { _isPriority = value; }

  IsLevelTarget LevelTargetDelegate;

 private:
  bool _isTarget = false;
  bool _isPriority = false;
};

}  // namespace Vantor
