#pragma once

#include <string>

namespace Vantor::platform {

/// The caller's call stack, one frame a line, innermost first, function names demangled where the module
/// exports them. Our exceptions carry no stack of their own, so a catch site logs its own stack with this.
std::string CurrentStackTrace();

}  // namespace Vantor::platform
