/*
 * Routes the main colour and main texture accessors to the general named properties, and manages
 * shader keywords. Each property kind has its own list searched by name, so one name may hold,
 * say, a float and a colour at once.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/render/RenderNames.h"

namespace Vantor::platform {

Color Material::color() const { return GetColor(RenderNames::ColorProperty); }
void Material::set_color(Color value) { SetColor(RenderNames::ColorProperty, value); }
Vector2 Material::mainTextureOffset() const { return GetTextureOffset(RenderNames::MainTexture); }
void Material::set_mainTextureOffset(Vector2 offset) { SetTextureOffset(RenderNames::MainTexture, offset); }
Vector2 Material::mainTextureScale() const { return GetTextureScale(RenderNames::MainTexture); }
void Material::set_mainTextureScale(Vector2 scale) { SetTextureScale(RenderNames::MainTexture, scale); }

// Tests for an entry, not its value: a texture name set to null still counts.
bool Material::HasProperty(std::string_view name) const {
  return Has(floats_, name) || Has(vectors_, name) || Has(colors_, name) || Has(offsets_, name) || Has(scales_, name) ||
         Has(textures_, name) || Has(matrices_, name);
}

// Adds a keyword only once, so the list has no duplicates and keeps the order of enabling.
void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::Clear() {
  floats_.clear();
  vectors_.clear();
  colors_.clear();
  offsets_.clear();
  scales_.clear();
  textures_.clear();
  matrices_.clear();
  keywords_.clear();
}

}  // namespace Vantor::platform
