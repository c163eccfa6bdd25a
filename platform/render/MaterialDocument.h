#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vantor::platform {

class Material;

/// A material asset as the content writes it:
///
///     {"name": "UIGray", "shader": "UI/Gray", "floats": {"_GrayAmount": 1.0}, "keywords": ["_WIND_ON"]}
///
/// A document that is not an object or has no shader name is logged (naming `context`) and gives null; a
/// float or keyword of the wrong kind is logged and skipped.
std::shared_ptr<Material> MaterialFromDocument(const nlohmann::json& document, std::string_view context);

}  // namespace Vantor::platform
