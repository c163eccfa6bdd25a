/*
 * Judges names and paths by their text alone, one against a list of allowed characters and the
 * other part by part, without looking at the file system.
 */
#include "platform/core/Paths.h"

#include "platform/core/Text.h"

namespace Vantor::platform {

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.size() > 1024 || !IsValidUtf8(path)) return false;
  for (char c : path) {
    // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as control bytes,
    // where char is signed.
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  size_t start = 0;
  // The bound includes the end so that a trailing '/' is caught: "a/" yields "a", then an empty
  // part.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace Vantor::platform
