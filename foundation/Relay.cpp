/*
 * Logs the error for a relay pass whose index exceeds the listener count, in one non-template
 * function shared by all relay types.
 */
#include "foundation/Relay.h"

#include <string>

#include "foundation/FoundationTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::relay_detail {

void LogFewerListeners(uint32_t index, uint32_t count) {
  platform::Log::Error(platform::Format(Texts::kRelayIndexCount, index, count) + "\n" + Texts::kRelayFewerListeners);
}

}  // namespace Vantor::relay_detail
