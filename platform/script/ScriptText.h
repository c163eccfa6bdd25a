#pragma once

#include <string>
#include <string_view>

namespace Vantor::platform {

/// `text` as a Lua string literal, quotes included, that reads back as exactly the same bytes: for putting
/// outside text (a file name, say) into a chunk without it ever becoming code.
std::string ScriptLiteral(std::string_view text);

}  // namespace Vantor::platform
