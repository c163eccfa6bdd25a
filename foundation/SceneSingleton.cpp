/*
 * Rewrites a type's display name with dots for its namespaces, the form SceneSingleton appends to
 * its object names.
 */
#include "foundation/SceneSingleton.h"

namespace Vantor {

std::string FullTypeName(const std::type_info& type) {
  std::string name = platform::TypeDisplayName(type);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      // Steps over the pair's second colon; a lone ':' is copied unchanged.
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace Vantor
