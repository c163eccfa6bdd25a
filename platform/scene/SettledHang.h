#pragma once

#include "platform/scene/Fwd.h"

namespace Vantor::platform {

/// SetParent(parent, false) for an object whose tree has no component out of line with its active state: one
/// made outside any build and not hung since, whose components woke, enabled or disabled as they were added
/// (a new board piece). When the hang leaves the object's active state as it was, the tree's refresh would
/// change nothing and is left out (test builds check the components against their objects' state); any other
/// hang refreshes as SetParent does.
void HangSettledTree(Transform& object, Transform* parent);

}  // namespace Vantor::platform
