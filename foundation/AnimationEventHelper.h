#pragma once

#include "foundation/AnimationEventHelperBase.h"

namespace Vantor {

/// The animation-event relay that templates name; all its behaviour is its base's.
class AnimationEventHelper : public AnimationEventHelperBase {
 public:
  /// Registers the component under its name for templates and scene documents.
  static void Register();
};

}  // namespace Vantor
