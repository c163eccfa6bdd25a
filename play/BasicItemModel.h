#pragma once

namespace Vantor {

/// Registers the plain gem kind ("ItemModel": the six colours, the empty and fill tiles and the placeholders)
/// with the piece factory when nothing has registered it yet, so a level built by the factory has gems that
/// match, fall and answer hints before the gem's own rules (composition, breaking) are linked in. A colour
/// tile becomes a normal gem that one hit removes. Idempotent; the board controller's default piece maker
/// calls it.
void RegisterBasicItemModel();

}  // namespace Vantor
