#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Vantor {

/// The attribution SDK's component, which the start-up puts on a scene object of its own. The developer key
/// comes from the setting "attribution.dev-key"; a key that is missing or not 22 characters long leaves
/// attribution off, with one warning that never shows the key. On the desktop the events themselves go
/// through the native bridge (StartupSdk), which records them.
class AttributionSdkScript : public platform::Component {
 public:
  bool isDebug = false;
  bool getConversionData = true;
  std::string devKey;
  std::string appID;
  std::string deviceId;

  /// Whether the SDK started with a usable key.
  bool started() const { return started_; }

 protected:
  void Start() override;

 private:
  bool started_ = false;
};

}  // namespace Vantor
