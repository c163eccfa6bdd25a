/*
 * Turns a kind's definition into a working piece: init copies its flags and lives, binds the view,
 * installs the hit strategies and then connects the life events. Later hits lower the life in the
 * data model, and the bridge decides which of those changes reach the piece's listeners.
 */
#include "obstacles/BlockerItemModel.h"

#include <memory>
#include <string>

#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "obstacles/ObstacleViews.h"
#include "platform/core/Listener.h"

namespace Vantor {

void BlockerItemModel::init(int32_t tileId) {
  const BlockerDef def = Def(tileId);
  Gemstone::init(tileId);
  set_gemstoneType(def.type);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(def.unShuffle);
  set_isStaticItem(def.staticItem);
  int32_t life = def.life;
  // The definition wins when it gives a life; otherwise the factory entry does, and 1 is the last
  // resort, so a piece never starts at 0 or below.
  if (life <= 0) {
    // The class table holds the lives of the kinds made in several strengths (boxes, owls).
    const ItemModelEntry* entry = GemstoneModelFactory::GetItemModelEntry(tileId);
    life = entry != nullptr && entry->life > 0 ? entry->life : 1;
  }
  set_life(life);
  bridge_ = def.bridge;
  BindView(def);
  UseSelfHits();
  if (bridge_ != LifeBridge::None) ListenLives();
}

void BlockerItemModel::BindView(const BlockerDef& def) {
  if (!Global::ShowGemDisplay || !CreateDisplayModel()) return;
  if (!def.viewName.empty()) {
    // An unknown view name leaves the current display model in place, and binding still goes on.
    if (std::unique_ptr<IDisplayModel> view = ObstacleViews::Make(def.viewName)) set_DisplayModel(std::move(view));
  }
  BeforeBind();
  const std::string name(def.templateName);
  initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", 0.0f);
  AfterBind();
}

void BlockerItemModel::UseSelfHits() {
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
}

void BlockerItemModel::ListenLives() {
  // Survives repeated init calls, so a reused piece does not register its handler twice.
  if (listening_) return;
  listening_ = true;
  DataModel().Event().AddEventListener(GemstoneEventType::LifeChange,
                                       platform::Listener<void(int32_t)>(this, &BlockerItemModel::handleLifeChange));
}

void BlockerItemModel::handleLifeChange(int32_t life) {
  if (bridge_ == LifeBridge::None) return;
  // A piece with 2 lives passes on 1 here, while 0 is held back for OnDispose, so listeners do not
  // hear the last life twice.
  if (bridge_ == LifeBridge::Positive && life <= 0) return;
  Event().Invoke(GemstoneEventType::LifeChange, life);
}

void BlockerItemModel::OnDispose() {
  if (bridge_ == LifeBridge::Positive) Event().Invoke(GemstoneEventType::LifeChange, life());
  Gemstone::OnDispose();
}

}  // namespace Vantor
