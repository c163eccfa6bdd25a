#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/Messenger.h"
#include "platform/scene/Component.h"

namespace Vantor {

class IGuideService;

/// An interface element a guide step may point at, found by its guide key. "UIGuideNodeUp" with its key
/// raises it above the tutorial mask on its own canvas (order 5000); "UIGuideNodeDown" puts it back one above
/// its parent canvas.
class GuideNodeBase : public platform::Component {
 public:
  static constexpr int32_t kRaisedOrder = 5000;

  const std::string& GuideKey() const { return guideKey_; }
  /// Stores the key and registers under it again.
  void SetGuideKey(const std::string& key);
  /// The service the node registers with; the container's by default.
  static IGuideService* Service();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Register();
  void OnNodeUp(const std::string& key);
  void OnNodeDown(const std::string& key);

  std::string guideKey_;
  bool hasCanvas_ = false;
  platform::ScopedSubscription up_;
  platform::ScopedSubscription down_;
};

}  // namespace Vantor
