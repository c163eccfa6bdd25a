/*
 * Holds a process-wide table of view makers by name and one optional break-effect setter, both
 * empty at start. Register and SetBreakKeySetter fill them, while Make and SetBreakEffectKey read
 * them. There is no lock, so calls from different threads must not overlap.
 */
#include "obstacles/ObstacleViews.h"

#include <map>
#include <utility>

namespace Vantor {
namespace {

// Built on first use, so a static initialiser elsewhere can register early; std::less<> lets find
// take a string_view directly.
std::map<std::string, ObstacleViews::Maker, std::less<>>& Makers() {
  static std::map<std::string, ObstacleViews::Maker, std::less<>> makers;
  return makers;
}

ObstacleViews::BreakKeySetter& Setter() {
  static ObstacleViews::BreakKeySetter setter;
  return setter;
}

}  // namespace

void ObstacleViews::Register(std::string_view viewName, Maker maker) {
  // A second maker under the same name replaces the first.
  Makers()[std::string(viewName)] = std::move(maker);
}

void ObstacleViews::Clear() {
  Makers().clear();
  Setter() = {};
}

std::unique_ptr<IDisplayModel> ObstacleViews::Make(std::string_view viewName) {
  const auto it = Makers().find(viewName);
  // An entry holding an empty function counts as missing, since calling it would throw.
  if (it == Makers().end() || !it->second) return nullptr;
  return it->second();
}

void ObstacleViews::SetBreakKeySetter(BreakKeySetter setter) { Setter() = std::move(setter); }

void ObstacleViews::SetBreakEffectKey(IDisplayModel& view, const std::string& key) {
  if (Setter()) Setter()(view, key);
}

}  // namespace Vantor
