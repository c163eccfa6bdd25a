/*
 * Turns attribution on when the developer key has the expected length, and otherwise logs a
 * warning.
 */
#include "shell/AttributionSdkScript.h"

#include "platform/core/Log.h"
#include "shell/ShellTexts.h"

namespace Vantor {

void AttributionSdkScript::Start() {
  started_ = devKey.size() == ShellTexts::AttributionDevKeyLength;
  if (!started_) platform::Log::Warning(ShellTexts::AttributionKeyMissing);
}

}  // namespace Vantor
