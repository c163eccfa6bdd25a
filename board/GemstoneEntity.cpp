#include "board/GemstoneEntity.h"

namespace Vantor {

void GemstoneEntity::Broadcast(std::string_view eventName, std::string_view value) {
  // A component may add another while it hears the event: walk by index over the list as it was.
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) components_[i]->OnBroadcast(eventName, value);
}

}  // namespace Vantor
