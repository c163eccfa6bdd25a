#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Lays out a shutter's sprites for a shutter over width × height cells: the two top corners and the top
/// middle, the bottom, and a column of back slats copied from a template slat. Its parts come from the
/// template's variables ("lefttop", "righttop", "bottom", "middle", "backTemp", "backRoot").
class ShutterSpriteScaler final : public platform::Component {
 public:
  static constexpr platform::Vector2 cornerSize{0.8f, 1.22f};
  static constexpr platform::Vector2 middleSize{0.86f, 1.27f};
  static constexpr platform::Vector2 bottomSize{2.44f, 1.27f};
  static constexpr float paddingTop = 0.76f;
  static constexpr float paddingBottom = 0.43f;
  static constexpr float backSpace = 0.28f;

  static void Register();
  /// Reads the parts once; nothing without a variables component.
  void Init();
  void SetSize(int32_t width, int32_t height);
  const std::vector<platform::Ref<platform::SpriteRenderer>>& BackSpriteRenderers() const { return backSpriteRenderers; }

  platform::Ref<platform::SpriteRenderer> leftTop, rightTop, bottom, middle, backTemp;
  platform::Ref<platform::SceneObject> backRoot;

 protected:
  void Awake() override { Init(); }

 private:
  std::vector<platform::Ref<platform::SpriteRenderer>> backSpriteRenderers;
  bool init = false;
};

}  // namespace Vantor
