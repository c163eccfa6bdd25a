/*
 * Answers screen questions through one projection shared by all callers, which set_worldToScreen
 * replaces and both queries go through.
 */
#include "foundation/SystemUtils.h"

#include <utility>

#include "platform/runtime/Screen.h"

namespace Vantor {

namespace {
// Function-local, so it is built on first use, even when that happens during static
// initialisation.
SystemUtils::WorldToScreen& Projection() {
  static SystemUtils::WorldToScreen projection;
  return projection;
}
}  // namespace

void SystemUtils::set_worldToScreen(WorldToScreen projection) { Projection() = std::move(projection); }

std::optional<platform::Vector3> SystemUtils::WorldToScreenPoint(platform::Vector3 world) {
  const WorldToScreen& projection = Projection();
  // Calling an empty std::function would throw std::bad_function_call.
  if (!projection) return std::nullopt;
  return projection(world);
}

bool SystemUtils::IsPositionInScreen(platform::Vector3 worldPosition) {
  std::optional<platform::Vector3> screen = WorldToScreenPoint(worldPosition);
  // Covers both an unset projection and one that returned nothing.
  if (!screen) return false;
  auto width = static_cast<float>(platform::Screen::width());
  auto height = static_cast<float>(platform::Screen::height());
  return screen->x >= 0.0f && screen->x <= width && screen->y >= 0.0f && screen->y <= height;
}

}  // namespace Vantor
