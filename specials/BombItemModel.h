#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Gemstone.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "specials/RocketAnimation.h"

namespace Vantor {

class GemstoneDamageTargetComponent;

/// One cell of the merged blast of several bombs.
struct BombGrid {
  platform::Vector2Int Pos;
  bool ExpandJelly = false;
};

/// The bomb, the special item a T or L shape leaves. Set off alone (or with a gem, a plane or an item that is
/// not in use as its partner) it starts a 5 x 5 blast at its cell and goes 0.03 s later; swapped with a second
/// bomb it builds up for 2 s and then starts a 9 x 9 blast at the partner's cell; swapped with a rocket it
/// waits 1.2 s and then launches a huge cross of rockets (three rows and three columns) from the partner's
/// cell. A bomb whose partner is already in use (and not a plane) leaves the work to the partner and only goes
/// away; a bomb set off by a light sphere goes away without a blast, the sphere's pair effect doing the work.
///
/// The piece factory builds it by its class name once RegisterSpecialItems ran. The scene owns the piece,
/// like every board piece; the piece owns its rocket animation, made again by init for a pooled piece.
class BombItemModel : public Gemstone {
 public:
  /// Seconds before a lone bomb is killed, and the build-ups of the pairs.
  static constexpr float kKillDelay = 0.03f;
  static constexpr float kBombBombDelay = 2.0f;
  static constexpr float kBombRocketDelay = 1.2f;

  RocketAnimation* rocketAnimation() const { return rocketAnimation_.get(); }
  GemstoneDamageTargetComponent* targetComponent() const { return targetComponent_.get(); }
  bool ExpandJelly() const { return expandJelly_; }

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  void OnDispose() override;

  /// The cells with a live piece that the bomb's blast around the partner cell would reach (a query).
  std::vector<platform::Vector2Int> FindTarget() const;
  /// Raises the blast's look and kills the bomb shortly after.
  void RemoveSelfWithEffect();
  /// The huge cross of a bomb and a rocket, once their build-up is over.
  void onContainerAnimationEndEvent();
  /// The merged 5 x 5 areas of the bombs (each without its own cell), each cell once in first-seen order; a
  /// cell counts as spreading jelly when any bomb over it stands on jelly.
  static std::vector<BombGrid> GetBombTotalDamageGrid(const std::vector<Gemstone*>& targetGemstone);

 private:
  /// The partner's cell when the partner is an item whose check flag is clear, else the bomb's own.
  platform::Vector2Int PartnerCell() const;
  bool OwnJelly(Gemstone* partner);
  /// Two bombs: the 9 x 9 blast at the partner cell.
  void BigSquare();

  platform::Vector3 cachePosition_;
  std::unique_ptr<RocketAnimation> rocketAnimation_;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent_;
  bool expandJelly_ = false;
};

}  // namespace Vantor
