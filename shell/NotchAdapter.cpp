/*
 * Turns the safe area into anchor fractions, once at Awake and again at each safe-area message.
 * Adapt gathers the current sizes, and AdaptTo does the arithmetic on whatever sizes it is given.
 */
#include "shell/NotchAdapter.h"

#include <string>

#include "online/LuaCallSDK.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"

namespace Vantor {

namespace pf = platform;

void NotchAdapter::Register() { pf::ComponentRegistry::Register<NotchAdapter>(kTypeName); }

void NotchAdapter::Awake() {
  safeArea_ = pf::Messenger::Default().Subscribe(std::string(kSafeAreaTopic), [this] { Adapt(); });
  Adapt();
}

void NotchAdapter::OnDisable() { safeArea_ = pf::ScopedSubscription(); }

void NotchAdapter::Adapt() {
  AdaptTo(LuaCallSDK::GetScreenSafeArea(), static_cast<float>(pf::Screen::width()),
          static_cast<float>(pf::Screen::height()));
}

void NotchAdapter::AdaptTo(pf::Rect safeArea, float screenWidth, float screenHeight) {
  auto* rect = dynamic_cast<pf::RectTransform*>(&transform());
  // Written as negations so that a NaN size is refused too.
  if (rect == nullptr || !(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return;
  // On a 1000 x 2000 screen, an area at (0, 100) sized 1000 x 1800 gives anchors (0, 0.05) and (1,
  // 0.95).
  rect->set_anchorMin({safeArea.x / screenWidth, safeArea.y / screenHeight});
  rect->set_anchorMax({(safeArea.x + safeArea.width) / screenWidth, (safeArea.y + safeArea.height) / screenHeight});
}

float NotchAdapter::GetBottomHeight() const { return LuaCallSDK::GetBottomHeight(); }

}  // namespace Vantor
