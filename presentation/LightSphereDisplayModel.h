#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "assets/Const.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

class Gemstone;

/// The view of the light sphere and the super light sphere: its animator's "born", "stop", "loop" and "idle",
/// a beam from the sphere to each struck piece in the struck colour (wider for the super sphere), the
/// burst when the strikes are over. The sphere itself tells the board's managers of each pick, so the view
/// adds nothing a headless board would miss.
class LightSphereDisplayModel : public BaseDisplayModel {
 public:
  /// The beam's colour by the struck piece's type (alpha 0.8); white for types not listed.
  static platform::Color RayColor(Const::GemstoneType type, bool super);
  static constexpr float kRayWidth = 1.1f;
  static constexpr float kSuperRayWidth = 1.6f;

  void DoInit() override;
  void OnStopToFall() override;
  void OnStartToFall() override {}

  void onLightLightPreTrigger(bool mainItem);
  void onLightTrigger();
  /// The beam to the target, landing in `time`; the beam object is the one returned (null without a board).
  platform::SceneObject* onLightRayTarget(Gemstone* target, float time);
  void onLightExplode();
  void PlayAni(const std::string& name);

  bool isFirst = true;
  /// The beams by the struck piece's instance id (the first kept).
  std::map<int32_t, platform::Ref<platform::SceneObject>> trailEffectDic;

 private:
  platform::Ref<platform::Animator> lightSphereAni;
};

}  // namespace Vantor
