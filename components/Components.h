#pragma once

namespace Vantor {

/// Makes the shared components known to the entity assembly table by their names ("BoardTargetComponent",
/// "BottomGemstoneTargetComponent", "CollectTargetComponent", "ColorGridComponent", "SnailItemComponent"),
/// with the table's settings. Idempotent.
void RegisterComponents();

}  // namespace Vantor
