#pragma once

#include "platform/framework/ServiceContainer.h"

namespace Vantor {

/// The service container through which the level play finds the shared services (IGemServices,
/// IGuideService, IUserDataService, ISdkServices, IShareDataService). The application shell registers its
/// services here at start-up; tests register fakes. A service that is not registered reads as null and the
/// level play goes on without it.
class PlayServices {
 public:
  PlayServices() = delete;
  static platform::ServiceContainer& Container();

  template <typename I>
  static I* Resolve() {
    return Container().Resolve<I>();
  }
};

}  // namespace Vantor
