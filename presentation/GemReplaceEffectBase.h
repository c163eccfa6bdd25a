#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// One look of a replace effect: a material and a sprite for each part, under a scheme id.
struct EffectMat {
  std::vector<platform::Material> matList;
  std::vector<platform::Ref<platform::Sprite>> spriteList;
  int32_t effectId = 0;
};

/// The behaviour of a replace-effect template: its parts switch their materials (particle parts) or sprites
/// (sprite parts) to a numbered scheme. Templates name the concrete kind, GemReplaceEffect, and give the
/// schemes as "schemeIds", "schemeColors" (per scheme, one colour per part) and "schemeSprites" (per
/// scheme, one sprite name per part; empty for none).
class GemReplaceEffectBase : public platform::Component {
 public:
  /// A pooled break-effect instance by name, moved under the parent keeping its world placement and put at
  /// (pos.x, pos.y, z); its replace component, or null (no instance, or none on it).
  static GemReplaceEffectBase* CreateEffect(const std::string& name, platform::Transform* parent, platform::Vector3 pos,
                                            float z);

  /// Uses the last scheme whose id is `scheme`: part i takes material i (particle parts) or sprite i when
  /// set (sprite parts). No such scheme changes nothing.
  void SwitchScheme(int32_t scheme);

  void Serialize(platform::FieldSet& fields) override;

  std::vector<EffectMat> matList;
  std::vector<platform::Ref<platform::SceneObject>> Parts1;
};

/// The replace-effect component that templates name.
class GemReplaceEffect : public GemReplaceEffectBase {};

}  // namespace Vantor
