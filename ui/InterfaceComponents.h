#pragma once

namespace Vantor {

/// Registers the interface components by their type names, so templates and scripts can add them.
/// Safe to call more than once.
void RegisterInterfaceComponents();

}  // namespace Vantor
