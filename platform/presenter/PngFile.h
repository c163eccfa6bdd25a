#pragma once

#include <SDL.h>

#include <string>

namespace Vantor::platform {

/// Writes the surface as a PNG file through the one file writer: the file is the old one or the new one
/// whole, never a part. False with the file and the reason in `error`.
bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

}  // namespace Vantor::platform
