/*
 * Turns hits on three collector pieces into delayed target counts and ends the pieces by
 * broadcast. A hit raises BeHit, waits, then passes the piece to the level's hitCellItem, so the
 * count trails the hit. Pieces never call each other: the end arrives as a Messenger channel that
 * each piece subscribes to in init. The crane publishes its own channel once its target reads
 * zero, while the mailboxes get theirs from MailBoxItemMgr, which must have run BoardInit first.
 */
#include "obstacles/CollectorItemModels.h"

#include <memory>
#include <string>

#include "assets/EventMsg.h"
#include "board/GemstoneEventType.h"
#include "board/IHitStrategy.h"
#include "obstacles/SpawnerTexts.h"
#include "platform/core/Ref.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
namespace T = SpawnerTexts;

namespace {

void UseLoopHits(Gemstone& piece) { piece.DataModel().set_HitStrategy(std::make_unique<LoopHitStrategt>()); }

/// Subscribes a channel for the piece's life; the subscription ends with the piece.
void Listen(Gemstone& piece, std::string_view channel, std::function<void()> handler) {
  piece.subcrieEvents.push_back(platform::Messenger::Default().Subscribe(
      std::string(channel), Ref<platform::Object>(&piece), std::move(handler)));
}

/// Counts the piece towards its target after `seconds` on the level's clock, if it is still there.
void CountLater(Gemstone& piece, float seconds, std::function<void()> after = {}) {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  // Both the level and the piece are looked up again when the wait ends, since either may be gone
  // by then. In that case nothing is counted and `after` does not run.
  manager->WaitTime(seconds, [self = Ref<Gemstone>(&piece), after = std::move(after)] {
    GemManager* level = GemManager::Instance();
    Gemstone* item = self.get();
    if (level == nullptr || item == nullptr) return;
    level->hitCellItem(item);
    if (after) after();
  });
}

}  // namespace

// ---- candy jar ----

BlockerDef CandyJarItemModel::Def(int32_t) const {
  return {GT::Cookie, 1, true, true, T::CandyJarItem, T::CandyJarDisplayModel, LifeBridge::All};
}

void CandyJarItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  UseLoopHits(*this);
  Listen(*this, EventMsg::KillAllCandyJar, [this] {
    // A jar already at life 0 skips the broadcast, so a second one neither raises LifeChange nor
    // kills it again.
    if (life() <= 0) return;
    set_life(0);
    Event().Invoke(GemstoneEventType::LifeChange, 0);
    KillSelf();
  });
}

void CandyJarItemModel::onHit() {
  Event().Invoke(GemstoneEventType::BeHit);
  SetLock(kLockTime);
  CountLater(*this, kCountDelay);
}

// ---- claw crane ----

BlockerDef ClawCraneItemModel::Def(int32_t) const {
  return {GT::ClawCrane, 2, true, true, T::ClawCraneItem, T::ClawCraneDisplayModel, LifeBridge::All};
}

void ClawCraneItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  UseLoopHits(*this);
  Listen(*this, EventMsg::KillAllClawCrane, [this] { OnKillAll(); });
}

void ClawCraneItemModel::PublishKillAll() {
  const std::string channel(EventMsg::KillAllClawCrane);
  platform::Messenger::Default().Publish(channel, channel);
}

// With no target left, or no level, the hit becomes the broadcast, which also reaches this crane
// through its own subscription. Otherwise the hit takes no life here: it only raises BeHit and
// schedules the count.
void ClawCraneItemModel::Dispose() {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr || manager->GetTargetDataByType(GT::ClawCrane) <= 0) {
    PublishKillAll();
    return;
  }
  if (life() == 1) return;
  if (isLock()) Unlock();
  Event().Invoke(GemstoneEventType::BeHit);
  // The target is read after hitCellItem in the same callback, so the hit that brings it from 1 to
  // 0 also sends the broadcast. Nothing is captured, so this works even if the crane is gone.
  CountLater(*this, kCountDelay, [] {
    const GemManager* level = GemManager::Instance();
    if (level != nullptr && level->GetTargetDataByType(GT::ClawCrane) <= 0) PublishKillAll();
  });
}

void ClawCraneItemModel::Dispose(const DamageParams& param) {
  if (!isAttackable() || isNewFill()) return;
  (void)param;
  // The damage processor's hit takes the same road as every other hit of the crane.
  Dispose();
  ResetTrigger();
}

void ClawCraneItemModel::OnDispose() { NormalDelayKillSelf(0.0f); }

void ClawCraneItemModel::OnKillAll() {
  // A crane already being disposed is left alone, so a repeated broadcast schedules no second
  // removal.
  if (isDispose()) return;
  DataModel().BeHit();
  NormalDelayKillSelf(0.0f);
}

// ---- mailbox ----

BlockerDef MaillBoxItemModel::Def(int32_t) const {
  return {GT::Mail, 1, true, true, T::MailBoxItem, T::MailBoxDisplayModel, LifeBridge::All};
}

void MaillBoxItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  set_isCantInDown(true);
  UseLoopHits(*this);
  Listen(*this, T::MailClose, [this] {
    // Closed() reads this same life, so setting 0 is what makes onHit and the neighbour check
    // refuse from now on.
    if (life() <= 0) return;
    set_life(0);
    Event().Invoke(GemstoneEventType::LifeChange, 0);
  });
}

void MaillBoxItemModel::onHit() {
  if (Closed()) return;
  SetLock(kLockTime);
  const Ref<Gemstone> self(this);
  // This wait runs on the box itself, not on the level's clock, and its 1.5 s end before the 1.6 s
  // given to the lock.
  WaitTime(kCountDelay, [self] {
    GemManager* level = GemManager::Instance();
    if (level != nullptr && self.get() != nullptr) level->hitCellItem(self.get());
  });
  Event().Invoke(GemstoneEventType::BeHit);
}

// ---- the mailboxes' manager ----

void MailBoxItemMgr::BoardInit() {
  // Dropping the old subscription first keeps a repeated BoardInit from closing the boxes twice.
  subscription_.Dispose();
  subscription_ = platform::Messenger::Default().Subscribe(std::string(EventMsg::MailTargetFinish), [] {
    GemManager* manager = GemManager::Instance();
    if (manager == nullptr) return;
    manager->WaitTime(kCloseDelay,
                      [] { platform::Messenger::Default().Publish(std::string(T::MailClose), std::string()); });
  });
}

void MailBoxItemMgr::Dispose() { subscription_.Dispose(); }

}  // namespace Vantor
