#pragma once

#include <string>

namespace Vantor {

/// What a seed box asks of the grass piece it throws: the flying look and the spread when it lands. The grass
/// kind implements it beside its piece; a grass piece without it flies and lands with its plain look.
class IGrassBall {
 public:
  virtual ~IGrassBall() = default;
  /// Switches the piece to a named look ("Ball" while it flies).
  virtual void SwitchFlyBall(const std::string& look) = 0;
  /// The one-cell spread of a landed ball.
  virtual void PlaySingleSpreadAni() = 0;
};

}  // namespace Vantor
