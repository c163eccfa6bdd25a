#pragma once

#include "board/GemstoneComponent.h"

namespace Vantor {

/// The target answer of a cover lying under other pieces (the new grass): it counts while the level asks for
/// it, its cell exists, nothing masks the cell from above, and no live snail, wizard or wizard lock stands
/// there. It answers for the piece's board target once the piece is assembled.
class BottomGemstoneTargetComponent : public GemstoneComponent {
 public:
  BottomGemstoneTargetComponent() : GemstoneComponent("BottomGemstoneTargetComponent") {}

  bool IsTarget() const;

  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnInitFinish();
  bool answers_ = false;  // this part set the board target's delegate
};

}  // namespace Vantor
