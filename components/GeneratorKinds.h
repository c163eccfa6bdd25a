#pragma once

namespace Vantor {

/// Puts the generator and the kinds built on it (energy stone, diamond cabinet) into the piece factory's
/// component builders, and their managers into the level's manager makers. Called by RegisterComponents.
void RegisterGeneratorKinds();

}  // namespace Vantor
