#pragma once

#include <vector>

#include "platform/ui/Graphic.h"

namespace Vantor {

/// An invisible hit area: an interface graphic that draws nothing and still takes the pointer.
class EmptyImage : public platform::Graphic {
 public:
  static constexpr const char* kTypeName = "EmptyImage";
  static void Register();

 protected:
  void BuildQuads(const platform::Rect&, float, std::vector<platform::UiQuad>&) override {}
};

}  // namespace Vantor
