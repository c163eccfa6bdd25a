#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[LayerMask::kIgnoreRaycastLayer] = "IgnoreRaycast";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& names() {
  static std::array<std::string, LayerMask::kLayerCount> table = BuiltIn();
  return table;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int32_t i = 0; i < kLayerCount; ++i)
    if (names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error(Format("Layer {0} is outside 0..31; not named \"{1}\".", layer, name));
    return;
  }
  names()[static_cast<size_t>(layer)] = std::move(name);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    const int32_t layer = NameToLayer(name);
    if (layer >= 0) mask |= static_cast<uint32_t>(Bit(layer));
  }
  return static_cast<int32_t>(mask);
}

int32_t LayerMask::Bit(int32_t layer) {
  const uint32_t shift = static_cast<uint32_t>(layer) & 31u;  // two's complement: -1 & 31 is 31
  return static_cast<int32_t>(1u << shift);
}

void LayerMask::Reset() { names() = BuiltIn(); }

}  // namespace Vantor::platform
