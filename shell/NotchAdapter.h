#pragma once

#include "platform/core/Rect.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Keeps its rectangle inside the screen's safe area: its anchors become the safe area's share of the screen,
/// min = (x / width, y / height) and max = ((x + w) / width, (y + h) / height). It adapts when made and again at
/// each "UpdateScreenSafeArea"; disabling it ends the listening.
class NotchAdapter : public platform::Component {
 public:
  static constexpr const char* kTypeName = "NotchAdapter";
  static constexpr const char* kSafeAreaTopic = "UpdateScreenSafeArea";
  static void Register();

  void Adapt();
  /// Fits the anchors to a safe area on a screen of that size (nothing for an empty screen).
  void AdaptTo(platform::Rect safeArea, float screenWidth, float screenHeight);
  float GetBottomHeight() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  platform::ScopedSubscription safeArea_;
};

}  // namespace Vantor
