#include "platform/script/ScriptText.h"

#include <cstdio>

namespace Vantor::platform {

std::string ScriptLiteral(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\%03u",
                        static_cast<unsigned>(byte));  // three digits: a digit after it stays a digit
          out += escape;
        } else {
          out += c;  // UTF-8 and printable bytes as they are
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace Vantor::platform
