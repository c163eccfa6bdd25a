/*
 * Runs a blocker that regains a life when a damage round ends without a hit on it, and that is
 * counted only after a flight. Two messages frame the round: the start clears isHit, a life change
 * sets it, and the end reads it. On destruction the piece leaves the controller's pieces in use at
 * once, while a timer leads to OnArrive, which counts it and destroys its scene object.
 */
#include "obstacles/ShrewmouseItemModel.h"

#include <algorithm>
#include <string>

#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/core/Listener.h"
#include "platform/scene/SceneObject.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"

namespace Vantor {

using platform::Ref;
namespace T = ObstaclesTexts;

BlockerDef ShrewmouseItemModel::Def(int32_t) const {
  // Template and view are the Snail ones; only the type is the piece's own.
  return {Const::GemstoneType::Shrewmouse, 2, true, false, T::SnailItem, T::SnailDisplayModel, LifeBridge::All};
}

void ShrewmouseItemModel::init(int32_t tileId) {
  platform::Messenger& messenger = platform::Messenger::Default();
  const Ref<platform::Object> owner(this);
  subcrieEvents.push_back(messenger.Subscribe<int32_t>(std::string(EventMsg::OneDamageEnd), owner,
                                                       [this](int32_t type) { OnDamageEnd(type); }));
  subcrieEvents.push_back(messenger.Subscribe<int32_t>(std::string(EventMsg::OneDamageStart), owner,
                                                       [this](int32_t type) { OnDamageStart(type); }));
  BlockerItemModel::init(tileId);
  set_MultipleCom(true);
  maxLife = 2;
  isHit = false;
  // Every loss of a life marks the move as one in which it was hit (listened once: a pooled piece inits again).
  if (hitListening_) return;
  hitListening_ = true;
  DataModel().Event().AddEventListener(GemstoneEventType::LifeChange, platform::Listener<void(int32_t)>(
                                                                          platform::ListenerKey(this, "isHit"),
                                                                          [this](int32_t) { isHit = true; }));
}

// Clears the mark whatever type the message names, so hits from before this round don't count.
void ShrewmouseItemModel::OnDamageStart(int32_t) { isHit = false; }

void ShrewmouseItemModel::OnDamageEnd(int32_t type) {
  // Only the end message for its own type can give a life back.
  if (type != static_cast<int32_t>(gemstoneType())) return;
  if (isHit) {
    isHit = false;
    return;
  }
  // A piece at life 0 is already destroyed and must not be revived.
  if (life() != 0) DealMassageData();
}

void ShrewmouseItemModel::DealMassageData() {
  // From life 1 this gives 2; at 2 the cap gives 2 again, and the return below spares listeners an
  // event without a change.
  const int32_t next = std::min(life() + 1, maxLife);
  if (next == life()) return;
  set_life(next);
  Event().Invoke(GemstoneEventType::LifeChange, next);
}

void ShrewmouseItemModel::OnDispose() {
  Event().Invoke(GemstoneEventType::DisposeFly);
  if (GemManager* manager = GemManager::Instance()) manager->SetDelayDisposeStone(this, true, kMaxDelayDispose);
  // Lower row indices wait longer. On a board of 9 rows, row 4 gives 5 * 0.04 + 0.7 = 0.9 s.
  const float delay = static_cast<float>(CellGridManager::rowNum - RowIndex()) * kRowFlyTime + kArriveDelay;
  WaitTime(delay, [self = Ref<Gemstone>(this)] {
    if (auto* mouse = dynamic_cast<ShrewmouseItemModel*>(self.get()); mouse != nullptr && !mouse->isDestroy)
      mouse->OnArrive();
  });
  BoardServices::GemController().removeUsingGemstone(Ref<Gemstone>(this));
}

void ShrewmouseItemModel::OnArrive() {
  PlaySound(std::string(T::ShrewmouseCollectSound), false);
  if (auto* services = PlayServices::Resolve<IGemServices>())
    services->PlayTargetEffect(static_cast<int32_t>(gemstoneType()));
  const Ref<Gemstone> self(this);
  BoardServices::GemManager().RemoveDelayDisposeStone(self);
  BoardServices::GemManager().hitCellItem(self);
  // Comes last, because the calls above still work with this piece.
  platform::Destroy(&sceneObject());
}

}  // namespace Vantor
