#pragma once

namespace Vantor {

/// Puts the special items into the board: the rockets and the bomb into the piece factory, the rocket layouts into
/// their table, and the damage processor behind the level controller's match damage. A static library drops
/// self-registering globals, so the program (and each test that plays special items) calls this once at
/// start-up, before the first level controller is made. Safe to call again.
void RegisterSpecialItems();

}  // namespace Vantor
