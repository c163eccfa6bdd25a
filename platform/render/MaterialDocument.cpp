/*
 * Builds a material from parsed JSON: the shader name is required, while floats and keywords are
 * optional and checked entry by entry, so one bad entry does not cost the rest.
 */
#include "platform/render/MaterialDocument.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

namespace Vantor::platform {

std::shared_ptr<Material> MaterialFromDocument(const nlohmann::json& document, std::string_view context) {
  // The order matters: each test makes the next one valid, and get<std::string>() would throw on a
  // value that is not a string.
  if (!document.is_object() || !document.contains("shader") || !document["shader"].is_string() ||
      document["shader"].get<std::string>().empty()) {
    Log::Error(Format("material {0}: no shader name", context));
    return nullptr;
  }
  auto material = std::make_shared<Material>(document["shader"].get<std::string>());
  // A missing section, or one that is not an object, is passed over without a log entry.
  if (auto floats = document.find("floats"); floats != document.end() && floats->is_object()) {
    for (const auto& [name, value] : floats->items()) {
      if (value.is_number())
        material->SetFloat(name, value.get<float>());
      else
        Log::Error(Format("material {0}: float {1} is not a number", context, name));
    }
  }
  if (auto keywords = document.find("keywords"); keywords != document.end() && keywords->is_array()) {
    for (const auto& keyword : *keywords) {
      if (keyword.is_string())
        material->EnableKeyword(keyword.get<std::string>());
      else
        Log::Error(Format("material {0}: a keyword is not a name", context));
    }
  }
  return material;
}

}  // namespace Vantor::platform
