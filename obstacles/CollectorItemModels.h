#pragma once

#include <cstdint>

#include "obstacles/BlockerItemModel.h"
#include "play/BaseSpecialItemMgr.h"
#include "platform/framework/Messenger.h"

namespace Vantor {

/// The candy jar (tile 135): each hit counts one cookie target 0.3 s later; all jars go when the cookie target
/// is met ("KillAllCandyJar").
class CandyJarItemModel final : public BlockerItemModel {
 public:
  static constexpr float kLockTime = 0.4f;
  static constexpr float kCountDelay = 0.3f;

  void init(int32_t tileId) override;
  void onHit() override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The claw crane (tile 155, two lives): a hit counts one claw-crane target 0.3 s later; once the target is met
/// every crane goes ("KillAllClawCrane"). A closed crane (life 1) ignores hits; neighbouring matches never hit it.
class ClawCraneItemModel final : public BlockerItemModel {
 public:
  static constexpr float kCountDelay = 0.3f;

  void init(int32_t tileId) override;
  using BlockerItemModel::Dispose;
  /// The crane's own hit entry.
  void Dispose() override;
  /// A special item's hit keeps its parameters and then takes the crane's own entry.
  void Dispose(const DamageParams& param) override;
  void OnDispose() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  /// Closes the crane (life 1).
  void close() { set_life(1); }

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  static void PublishKillAll();
  void OnKillAll();
};

/// The mailbox (tile 34): a hit counts one mail target 1.5 s later; once the mail target is met every box
/// closes (life 0) and stays on the board, ignoring everything.
class MaillBoxItemModel final : public BlockerItemModel {
 public:
  static constexpr float kLockTime = 1.6f;
  static constexpr float kCountDelay = 1.5f;

  void init(int32_t tileId) override;
  void onHit() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return life() > 0;
  }
  bool Closed() const { return life() <= 0; }

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// Closes the mailboxes 0.3 s after the mail target is met.
class MailBoxItemMgr final : public BaseSpecialItemMgr {
 public:
  static constexpr float kCloseDelay = 0.3f;

  ~MailBoxItemMgr() override { subscription_.Dispose(); }
  void BoardInit() override;
  void Dispose() override;

 private:
  platform::Subscription subscription_;
};

}  // namespace Vantor
