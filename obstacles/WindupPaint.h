#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/LevelRecords.h"
#include "board/Gemstone.h"
#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/IMainWindupPaint.h"

namespace Vantor {

namespace platform {
class Rigidbody2D;
class HingeJoint2D;
}  // namespace platform

/// One cell of a wind-up paint blind: a piece in the cell's wind-up paint slot. It stops the refill, never
/// matches and no hit removes it; its cord takes it away when the blind rolls up.
class WindupPaintItemModel final : public Gemstone {
 public:
  static constexpr float kSpeed = 9.0f;

  void init(int32_t tileId) override;
  void Dispose() override {}
  using Gemstone::Dispose;
  bool DisposeByNeighbor(Gemstone* neighbor) override {
    (void)neighbor;
    return false;
  }
  void OnDispose() override {}
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  void InitWinNodeData(const LevelWindupPaintRecord& record);
  /// Shows the corner looks by the neighbours under the same blind, and the draw order by row.
  void InitShow();
  /// Starts the slide up to the top row of the rectangle; the time it takes (0 when already there).
  float MoveToTop();
  /// One hit on the data model, then the piece goes and the cells around it look for matches.
  void KillWindupPaintItem();

  int32_t winId = 0;
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool IsTop = false;
  float speed = kSpeed;

 private:
  bool listening_ = false;
};

/// The pull cord of one blind, a component on the node "WinUpNode<Id>" under the board root. It counts the
/// gems of its colour; at 0 the blind opens. With the board shown it hangs as a chain of links on hinges.
class MainWindupPaint final : public platform::Component, public IMainWindupPaint {
 public:
  static constexpr float kPushSide = 150.0f;
  static constexpr float kPushDown = 100.0f;
  static constexpr float kOpenPush = 150.0f;
  static constexpr float kLooseDelay = 0.5f;
  static constexpr float kLinkStep = 0.18f;  // 0.5 × scale 0.6 × 0.6
  static constexpr float kEndAnchor = 0.4839133f;

  void InitWinNodeData(const LevelWindupPaintRecord& record);
  /// Builds the hanging chain (board shown only).
  void InitWinUpChain();
  void AddWinNode(WindupPaintItemModel* piece);
  const std::vector<GemstoneRef>& WinNode() const { return winNode; }

  int32_t TargetId() const override { return targetId; }
  int32_t TargetNum() const override { return targetNum; }
  int32_t RealTargetNum() const override { return realTargetNum; }
  void set_RealTargetNum(int32_t value) override { realTargetNum = value; }
  platform::Transform* TargetEndNodeTrans() const override;
  void KillTarget(int32_t tiledId) override;

  int32_t winUpId() const { return winUpId_; }
  int32_t ColorId() const { return colorId; }
  /// The links of the chain, first (the tail at the node) to last.
  const std::vector<platform::Ref<platform::SceneObject>>& Chain() const { return chain; }
  platform::Rigidbody2D* EndRigidBody() const;
  bool IsOpen() const { return opened_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HitTheEndNode();
  void OpenWinUp();
  /// Takes the pieces away; when the blind opens, with the match checks and the sound.
  void RemovePieces(bool opening = true);
  /// The break effect at every piece of the top row.
  void ShowBreakEffects();
  void ShowCount();
  void MoveToInterface(bool toInterface);

  LevelWindupPaintRecord data;
  int32_t winUpId_ = 0;
  int32_t colorId = 0;
  int32_t cellCount = 0;
  int32_t targetNum = 0;
  int32_t realTargetNum = 0;
  int32_t minX = 0, minY = 0, width = 0, height = 0;
  int32_t targetId = 0;
  int32_t nodeCount = 0;
  platform::Vector3 headPos, tailPos;
  std::vector<platform::Ref<platform::SceneObject>> chain;
  platform::Ref<platform::SceneObject> nodeHeadGo;
  platform::Ref<platform::SceneObject> endNode;
  std::vector<GemstoneRef> winNode;
  std::optional<platform::Subscription> guideSubscription, guideEndSubscription;
  platform::Vector3 restPosition;
  bool opened_ = false;
};

/// The cords of the level by id, a component on the board root.
class MainWindupPaintMgr final : public platform::Component {
 public:
  /// The manager on the board root, made on first use; null without a board.
  static MainWindupPaintMgr* Instance();
  /// Builds a cord for each record whose id has none yet.
  void InitMainWinUpPaint(const std::vector<LevelWindupPaintRecord>& records);
  void AddWinNodeGem(int32_t row, int32_t column, WindupPaintItemModel* piece);
  /// Forgets the records and the cords.
  void Dispose();
  MainWindupPaint* Find(int32_t id) const;
  const std::vector<LevelWindupPaintRecord>& WindupPaintData() const { return windupPaintData; }

 private:
  std::vector<LevelWindupPaintRecord> windupPaintData;
  std::map<int32_t, platform::Ref<MainWindupPaint>> chainEffect;
};

/// The level's set-up of the blinds and their counting: made by the board controller for a level with
/// wind-up paint records. At board set-up (before the board reports itself complete) it puts a piece into
/// every cell of each record's rectangle and builds the cords; a normal gem of a colour a cord still asks
/// for is collected by that cord instead of leaving the usual way.
class WindupPaintItemMgr final : public BaseSpecialItemMgr {
 public:
  static constexpr float kCollectDelay = 0.3f;
  /// The tile of the pink blind, which counts pink gems.
  static constexpr int32_t kPinkPaintTile = 177;

  void BoardInit() override;
  bool HandleNormalGemstoneDispose(ItemModel* gemstone) override;
  void Dispose() override;
  /// The gem tile a record's colour counts, or 0 for a colour no blind is built for.
  static int32_t TargetTileOf(int32_t colorId);
};

}  // namespace Vantor
