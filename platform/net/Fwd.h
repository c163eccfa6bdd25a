/*
 * Lets other headers name the web request types without their definitions.
 */
#pragma once

#include <cstdint>

namespace Vantor::platform {

enum class WebRequestResult : int32_t;
class WebRequest;

}  // namespace Vantor::platform
