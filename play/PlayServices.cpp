/*
 * Holds the single service container, built when first asked for.
 */
#include "play/PlayServices.h"

namespace Vantor {

platform::ServiceContainer& PlayServices::Container() {
  static platform::ServiceContainer container;
  return container;
}

}  // namespace Vantor
