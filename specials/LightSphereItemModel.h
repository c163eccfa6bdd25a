#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Gemstone.h"
#include "specials/GemDamageProcesser.h"

namespace Vantor {

/// The light sphere, the special item a line of five leaves. Set off, it chooses a colour and strikes the gems
/// of that colour one after another with lightning. Alone, or with a normal gem, each struck gem is removed;
/// with a rocket, bomb or plane partner each becomes such an item and, once the strikes are over, they all
/// fire: rockets and planes one by one through an item use queue, bombs at once as one merged area. With
/// another light sphere it plays the pair effect and a circle blast over the board. While it runs its colour
/// is a light-target colour of the board's registry, so matches and a second sphere leave it alone.
///
/// The piece factory builds it by its class name once RegisterSpecialItems ran; the scene owns the piece.
class LightSphereItemModel : public Gemstone {
 public:
  /// The colours a sphere may choose, in the order ties are settled.
  static const std::vector<Const::GemstoneType>& Candidates();
  /// Firing order of the items a sphere made: key 10 x row - column + 10, larger first; equal keys (boards
  /// wider than ten columns) go to the higher row.
  static void SortByFiringOrder(std::vector<Gemstone*>& items);
  /// The items whose blast is shown when a sphere's bombs go off: all of them up to M; above that a spread
  /// over blocks of 3 columns x 4 rows, drawn from the global source (only the view depends on it).
  static std::vector<Gemstone*> GetShowEffectTargets(const std::vector<Gemstone*>& items);

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  void OnDispose() override;

  /// The colour choice: a free partner colour, else the first strictly largest count; 0 when every free
  /// colour counts none, -1 when none is free.
  int32_t getTypeIndex() const;

  bool isRuning() const { return isRuning_; }
  int32_t findTargetType() const { return findTargetType_; }
  int32_t targetCount() const { return targetCount_; }
  bool isKill() const { return isKill_; }
  int32_t targetNormalTileId() const { return targetNormalTileId_; }

 protected:
  /// The partner exists and is not a normal gem.
  bool HasSpecialPartner() const;

 private:
  void StartStrikes();
  void StrikePhase(float deltaTime);
  Gemstone* FindTarget();
  void OnLightHit(int32_t instanceId);
  void replaceTarget(Gemstone* target);
  void OnStrikeLand(Gemstone* target);
  void PairBlast();
  void EndStep();
  void findTargetComplete();
  void DestorySelf(bool removeCellItem);

  bool isRuning_ = false;
  float findTargetInterval = 0.033f;
  float findTargetTime = 0.0f;
  float totalFindTargetTime = 0.0f;
  int32_t findTargetType_ = -1;
  int32_t targetCount_ = 0;
  float maxWaitTweenTime = 0.0f;
  Const::GemstoneType swapGemstoneType = Const::GemstoneType::None;
  int32_t targetNormalTileId_ = 0;
  bool isKill_ = false;
  std::vector<int32_t> targetCallBack;
  std::vector<int32_t> normalTargets;
  float waitFindTargetTime = 1.0f;
  float maxFallTime = 0.7f;
  std::unique_ptr<GemDamageProcesser> gemDamageProcesser;
  bool expandJelly = false;
  // The partner, held from the disposal on (the swap link may be cleared by others meanwhile).
  GemstoneRef partner_;
  bool timedOut_ = false;
};

}  // namespace Vantor
