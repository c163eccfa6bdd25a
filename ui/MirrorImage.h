#pragma once

#include <cstdint>

#include "platform/ui/Image.h"

namespace Vantor {

/// An image that shows its sprite with mirrored copies, so that a symmetric picture needs only its part:
/// `Horizontal` draws the sprite in the left half and its mirror in the right, `Vertical` the sprite in the
/// top half and its mirror below, `Quarter` the sprite in the top-left quarter and mirrors in the other
/// three. Simple, sliced and tiled sprites are laid out in their part as a plain image would be. The native
/// size is twice the sprite's along each mirrored axis.
class MirrorImage : public platform::Image {
 public:
  static constexpr const char* kTypeName = "MirrorImage";
  static void Register();
  enum class MirrorType : int32_t { Horizontal = 0, Vertical = 1, Quarter = 2 };

  MirrorType mirrorType() const { return mirrorType_; }
  void set_mirrorType(MirrorType type) {
    mirrorType_ = type;
    SetVerticesDirty();
  }

  void SetNativeSize() override;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void BuildQuads(const platform::Rect& rect, float pixelsPerUnit, std::vector<platform::UiQuad>& out) override;

 private:
  MirrorType mirrorType_ = MirrorType::Horizontal;
};

}  // namespace Vantor
