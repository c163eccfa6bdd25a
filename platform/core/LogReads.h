#pragma once

// For a caller that makes a text only to log it: whether the text would be read at all.

#include "platform/core/Log.h"

namespace Vantor::platform {

/// Whether a line of this type would go anywhere now (the console, a hook, an error hold): a text made only
/// for the log need not be made when not.
bool LogReads(LogType type);

}  // namespace Vantor::platform
