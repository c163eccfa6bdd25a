/*
 * Builds a texture from its name and size, taking negative dimensions as 0.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace Vantor::platform {

Texture::Texture(std::string name, int32_t width, int32_t height)
    : width_(std::max<int32_t>(width, 0)), height_(std::max<int32_t>(height, 0)) {
  set_name(std::move(name));
}

}  // namespace Vantor::platform
