#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// The behaviour of a break-effect template: it takes the materials of the broken piece's colour, can be
/// recoloured, and its creation plays the break sound its name calls for. Templates name the concrete kind,
/// GemBrokeEffect.
class GemBrokeEffectBase : public platform::Component {
 public:
  /// A pooled break effect under the parent at (pos.x, pos.y, z), local values kept, with its sound; null
  /// when the pool has none. The component is null also when the template carries none.
  static GemBrokeEffectBase* CreateEffect(const std::string& name, platform::Transform* parent, platform::Vector3 pos,
                                          float z);
  /// The sound a break effect's name calls for: the first name part that matches, in a fixed order; empty
  /// for none.
  static std::string_view BrokeSoundOf(std::string_view effectName);
  /// Every sound BrokeSoundOf can give.
  static std::vector<std::string_view> BrokeSounds();

  /// Parts1 and Parts2 take the materials of the type's index, where both exist.
  void init(Const::GemstoneType gemstoneType);
  /// Every listed particle system starts in the colour.
  void setColor(platform::Color color);
  /// Every listed particle system ends its colour over life in `end` (its last colour key; other keys and
  /// the alpha keys stay). `start` is not used.
  void setColor(platform::Color start, platform::Color end);
  /// One draw from the engine's random source in [min, max], applied to every listed particle system.
  void setRandomStartSpeed(float min, float max);
  void setRandomGravity(float min, float max);
  void hideParts();

  void Serialize(platform::FieldSet& fields) override;

  std::vector<platform::Material> matParts1;
  std::vector<platform::Material> matParts2;
  platform::Ref<platform::SceneObject> Parts1;
  platform::Ref<platform::SceneObject> Parts2;
  std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
};

/// The break-effect component that templates name.
class GemBrokeEffect : public GemBrokeEffectBase {};

}  // namespace Vantor
