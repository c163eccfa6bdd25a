#pragma once

#include "platform/anim/SkeletonAnimation.h"

namespace Vantor::platform {

/// The interface variant of the skeletal-animation player: a skeleton shown on a canvas among the interface's
/// graphics. It plays, queues and reports entries exactly as the world variant does; only where it is drawn
/// differs, and the presenter draws neither variant's bones here.
class SkeletonGraphic final : public SkeletonAnimation {};

}  // namespace Vantor::platform
