#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneRef.h"
#include "platform/core/Vector.h"
#include "specials/GemDamageProcesser.h"

namespace Vantor {

/// The super light sphere (tile 9999): a stronger light sphere. It works through up to two colours one after
/// the other, starts up to three strikes per tick, and collects the struck gems to damage them all together
/// at the end; with a rocket, bomb or plane partner the struck gems become such items, and with a bomb the
/// merged area is damaged twice, 0.6 s apart. Two super spheres play the pair effect and two circle blasts.
///
/// The piece factory builds it by its class name once RegisterSpecialItems ran; the scene owns the piece.
class SuperLightSphereItemModel : public Gemstone {
 public:
  /// The most colours one super sphere strikes.
  static constexpr int32_t MAX_TYPE = 2;
  static constexpr float LightSphereBombInterval = 0.6f;
  /// Seconds between strike ticks, shared by every super sphere: 0.033 until the first init, then 0.1.
  static inline float findTargetInterval = 0.033f;

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  void OnDispose() override;

  /// The colours: a free partner colour first, then the most frequent free colours, two at most; each joins
  /// the registry's light-target colours.
  void refreshFindType();
  /// One wave of the merged bomb area: the pieces hit (each once); the red ones among them counted.
  int32_t DoBombDamage(const std::vector<platform::Vector2Int>& cells, bool excludeTarget, int32_t wave);

  bool isRuning() const { return isRuning_; }
  const std::vector<Const::GemstoneType>& findTargetType() const { return findTargetType_; }
  int32_t targetCount() const { return targetCount_; }
  bool isKill() const { return isKill_; }

 private:
  bool HasCarrierPartner() const;
  void StartStrikes();
  void StrikePhase(float deltaTime);
  Gemstone* FindTarget();
  void DropColour();
  void OnLightHit(int32_t instanceId);
  void OnStrikeLand(Gemstone* target);
  void FirstPairBlast();
  void SecondPairBlast();
  void EndStep();
  void findTargetComplete();
  void SecondBombWave(std::vector<GemstoneRef> bombs, std::vector<GemstoneRef> shown);
  void Finish(bool killPartner);

  bool isRuning_ = false;
  float findTargetTime = 0.0f;
  std::vector<Const::GemstoneType> findTargetType_;
  int32_t targetNormalTileId = 0;
  int32_t targetCount_ = 0;
  float maxWaitTweenTime = 0.0f;
  Const::GemstoneType swapGemstoneType = Const::GemstoneType::None;
  bool isKill_ = false;
  std::vector<int32_t> targetCallBack;
  float waitFindTargetTime = 1.0f;
  float maxFallTime = 0.7f;
  float maxRayTime = 0.0f;
  bool colorChange = false;
  std::unique_ptr<GemDamageProcesser> gemDamageProcesser;
  bool expandJelly = false;
  GemstoneRef partner_;
};

}  // namespace Vantor
