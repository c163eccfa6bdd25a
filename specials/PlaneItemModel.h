#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Gemstone.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "specials/DamageTargetSelector.h"
#include "specials/FlyThiefFlyController.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/ITargetScanner.h"

namespace Vantor {

/// The plane, the special item a square of four gems leaves. Set off in its own cell it hits the four cells
/// around it (the cross) 0.05 s later, takes off, flies a curve to a target the damage target selector picks
/// from the board's remaining level targets (re-aiming every frame until it lands) and removes the target's
/// piece on arrival. Without any target it only does its cross and goes.
///
/// Gold (1033) and platinum (1034) planes split into 2 and 3 planes; two swapped planes spawn a ring of new
/// planes by the pair table; a plane swapped with a rocket or a bomb becomes a combination plane (1035 bomb,
/// 1036 horizontal rocket, 1037 vertical rocket) that flies to the best 5 x 5 area, row or column and leaves
/// its bomb or rocket there, set off at once. Spawned planes carry the trigger PlaneCombo and go off after
/// their birth flight. The plane places its own piece at the flight position on every step, so a plane
/// without a view moves too.
///
/// The piece factory builds it by its class name once RegisterSpecialItems ran. The scene owns the piece;
/// the piece owns its flight controller and its selector.
class PlaneItemModel : public Gemstone {
 public:
  /// Seconds: the plane leaves its cell, the cross follows, the take-off leg, the idle watchdog.
  static constexpr float kLeaveCellDelay = 0.1f;
  static constexpr float kCrossDelay = 0.05f;
  static constexpr float kTakeOffTime = 0.3f;
  static constexpr float kUnknownStateTimeout = 2.0f;
  /// Delayed disposal holds a set-off plane at most this long.
  static constexpr float kMaxDelayDispose = 5.0f;
  /// The partner's link goes this long (times the run rate) after the take-off.
  static constexpr float kPartnerReleaseDelay = 0.356f;

  /// The cells around the plane that its cross hits, in this order.
  static const std::vector<platform::Vector2Int>& crossOffset();
  /// The id that tells this plane's damage apart: instance id x 100 + 2 for the cross, + 1 for the rest. Ids
  /// too large for that keep their last two digits and stay positive instead of overflowing.
  static int32_t DamageId(int32_t instanceId, bool isCross);

  /// Where a ring of spawned planes lies around its centre: the angles run from start to end.
  struct Ring {
    float start = 0.0f;
    float end = 0.0f;
    float radius = 0.0f;
  };
  /// The spawn tiles.
  static constexpr int32_t kTilePlane = 10;
  static constexpr int32_t kTileGold = 1033;
  static constexpr int32_t kTilePlatinum = 1034;
  static constexpr int32_t kTilePlaneBomb = 1035;
  static constexpr int32_t kTilePlaneRocketH = 1036;
  static constexpr int32_t kTilePlaneRocketV = 1037;

  /// The number and tile of the planes two swapped planes spawn (the same in either order).
  static std::pair<int32_t, int32_t> GetGeneralInfo(int32_t tile1, int32_t tile2);
  /// The combination plane a plane becomes with this partner: 1036 for a horizontal rocket, 1037 for a
  /// vertical one, 1035 for anything else.
  static int32_t ComboTileFor(const Gemstone* partner);
  /// The ring around a cell: room on screen 1.8 left and right of its centre gives the full circle of radius
  /// 1.5; room only on the left the left half, radius 2; no room on the left the right half, radius 2.
  static Ring RingAt(platform::Vector2Int cell);
  /// The offset of plane i of n on the ring.
  static platform::Vector3 RingOffset(const Ring& ring, int32_t i, int32_t n);
  /// Spawns `count` planes of `tile` at the cell, each sent on its birth flight to its place on the ring and
  /// held in use; the planes made.
  static std::vector<PlaneItemModel*> GeneralRoundPlane(int32_t count, platform::Vector2Int cell, int32_t tile,
                                                        bool expandJelly);
  /// The split and the pair spawn of this plane being set off; it goes 0.356 s later (times the run rate).
  void GeneralRoundPlane(int32_t count, int32_t tile);
  /// The combination spawn: `count` planes of the combination tile.
  void GeneralRoundPlaneCombo(int32_t count, int32_t comboTile);
  /// The spawn centre: the partner's cell when the partner is a special item that was not the moved piece,
  /// else the plane's own.
  platform::Vector2Int SpawnCentre() const;

  /// A tap flies to the debug choice at once.
  bool DebugDraw = false;

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  void onTouchEnd() override;
  void OnDispose() override;

  /// A new plane under the board root with a new instance id, placed at the cell, trigger PlaneCombo, in the
  /// board's registry; null without a board.
  static PlaneItemModel* CreatePlaneItem(int32_t tile, const std::string& templateName, const std::string& templatePath,
                                         platform::Vector2Int cell);
  void initPlaneItem(int32_t tile, const std::string& templateName, const std::string& templatePath);

  void FlyToTarget(Gemstone* target);
  void FlyToTarget(platform::Vector2Int cell);
  void OnUpdateTarget(Gemstone* piece, platform::Vector2Int cell);
  void completeFlyToTarget();
  /// The cross now (delay 0 or less) or after its delay; red gems are reported at the plane.
  void DoCrossDamage(int32_t redCount, float delay);
  std::vector<platform::Vector2Int> FindCrossTarget() const;
  /// Removes the top piece of each cell; the number of red gems removed.
  int32_t DisposeGemstoneList(const std::vector<platform::Vector2Int>& cells, bool isCross);
  void KillSwapGemstone();
  /// The debug target choice: a level target piece, else a random alive normal gem.
  Gemstone* FindTarget();
  std::vector<Gemstone*> FindMatchTarget();
  static std::vector<Gemstone*> FilterAliveTarget(const std::vector<Gemstone*>& pieces);

  bool ExpandJelly() const { return expandJelly; }
  void set_ExpandJelly(bool value) { expandJelly = value; }
  platform::Vector2Int TargetCellPos() const { return targetCellPos; }
  FlyThiefFlyController* FlyController() const { return flyController.get(); }
  DamageTargetSelector* Selector() const { return damageTargetSelector.get(); }
  GemstoneDamageTargetComponent* TargetComponent() const { return targetComponent.get(); }
  float UnknownStateTime() const { return unkonwStateTime; }

 private:
  void Setup(int32_t tileId, const std::string& templateName, const std::string& templatePath, bool takeOffEvent);
  void OwnJelly(Gemstone* partner);
  void ChooseFlight(Gemstone* partner, Const::Trigger cause);
  void AfterSpawn();
  void SingleTargetFlight();
  void AreaFlight();
  void OnFlyStart();
  void OnFlying(PlaneFlyState state, platform::Vector3 position, float totalShare, float stateShare);
  void OnFlyComplete();
  const ScanInput& GetScanInput();

  platform::Vector2Int targetCellPos{-1, -1};
  std::unique_ptr<FlyThiefFlyController> flyController;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent;
  std::unique_ptr<DamageTargetSelector> damageTargetSelector;
  std::optional<ScanInput> scanInput;
  bool expandJelly = false;
  float unkonwStateTime = 0.0f;
  // The red gems the cross reports: a red flight target counts with those the cross removes.
  int32_t redCount_ = 0;
  // Set when a single-target flight found nothing: the plane goes after its cross.
  bool noTarget_ = false;
};

}  // namespace Vantor
