#pragma once

#include <string_view>

namespace Vantor::platform {

/// The one check for names that come from outside (manifests, content lists, scripts, servers) before they
/// become part of a path, so that no such name ever leaves the folder it is meant for.

/// A plain file name: 1 to 200 ASCII letters, digits, '_', '-' and '.', not starting with '.'.
bool IsSafeFileName(std::string_view name);

/// A relative path below a folder: '/'-separated parts, none empty, "." or ".."; no leading '/', no '\\',
/// no ':', no control bytes, well-formed UTF-8, at most 1024 bytes.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Vantor::platform
