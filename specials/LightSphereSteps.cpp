/*
 * Supplies the stateless steps that a light sphere's run is built from: set-up, the jelly
 * decision, swapping struck gems for items, and the closing fire or damage. The functions keep
 * nothing themselves; what they share is the sphere's targetGemstone list. ReplaceByPartnerKind
 * and RemakePartnerAtSphere fill that list, and FireMadeItems or DamageStruckGems reads it at the
 * end. Board and manager singletons are tested for null before use, so a step without them does
 * less instead of failing.
 */
#include "specials/LightSphereSteps.h"

#include <algorithm>
#include <string>

#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/EventMgr.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/ComboItemContainer.h"
#include "specials/GemDamageProcesser.h"
#include "specials/LightSphereItemModel.h"
#include "specials/SpecialsTexts.h"

namespace Vantor::LightSphereSteps {

using platform::Ref;
using platform::Vector2Int;
using GT = Const::GemstoneType;
using Trigger = Const::Trigger;

namespace {

constexpr float kTargetLock = 20.0f;
constexpr float kRemadeLock = 0.5f;
constexpr float kItemMaxDelayDispose = 5.0f;
constexpr float kPairDisposeTime = 1.89f;
constexpr float kRocketQueueDelay = 0.166f;
constexpr float kPlaneQueueDelay = 0.066f;
constexpr float kRocketOrPlaneWait = 0.3f;
constexpr float kBombWait = 0.8f;
// The rocket tiles: across and down.
constexpr int32_t kRocketAcross = 20;
constexpr int32_t kRocketDown = 30;

bool Is(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }

// Sets the target cell to the cell the piece is already in, so a new item has no other cell to
// head for.
void StandAtOwnCell(Gemstone* piece) {
  piece->set_targetPosIndex({static_cast<float>(piece->ColumnIndex()), static_cast<float>(piece->RowIndex())});
}

}  // namespace

bool IsCarrierKind(const Gemstone* piece) {
  return Is(piece, GT::Rocket) || Is(piece, GT::Bomb) || Is(piece, GT::Plane);
}

Vector2Int CellOf(const Gemstone* piece) { return {piece->ColumnIndex(), piece->RowIndex()}; }

// Points into the board controller, which keeps ownership; null when there is no controller.
SpecialItemMgr* Registry() {
  GemController* board = GemController::Instance();
  return board != nullptr ? &board->GetSpecialItemMgr() : nullptr;
}

// Keeps the order of Candidates, on which getTypeIndex relies to settle ties. Without a registry
// every colour counts as free.
std::vector<GT> FreeColours(const SpecialItemMgr* registry) {
  std::vector<GT> colours;
  for (GT colour : LightSphereItemModel::Candidates())
    if (registry == nullptr || !registry->IsLightTarget(colour)) colours.push_back(colour);
  return colours;
}

void SendItemDispose(Gemstone* piece) {
  Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemDispose, Ref<Gemstone>(piece));
}

void PublishExpandJelly(Vector2Int cell) {
  platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
}

std::unique_ptr<GemDamageProcesser> Init(Gemstone& sphere, GT type, int32_t tileId, std::string_view templateName) {
  // The qualified call runs the base set-up only. A plain init(tileId) would dispatch to the
  // sphere's override, which calls this function, and recurse without end.
  sphere.Gemstone::init(tileId);
  sphere.set_gemstoneType(type);
  sphere.set_tiledId(tileId);
  sphere.set_isItem(true);
  sphere.targetGemstone.clear();
  sphere.set_isUseing(false);
  sphere.hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  sphere.DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  auto damage = std::make_unique<GemDamageProcesser>();
  damage->set_DamageType(Const::GemDamageType::Item);
  // The processer keeps a plain pointer to the sphere, so it must not outlive it; the caller
  // stores it as a member of that sphere.
  damage->SetDamageSource(&sphere);
  // The view is optional: without it the piece has its full model state and just no display.
  if (Global::ShowGemDisplay && sphere.CreateDisplayModel())
    sphere.initDisplay(std::string(SpecialsTexts::LightSphereItem),
                       std::string(GameResourceManager::NEW_GEM_URL) + std::string(templateName) +
                           std::string(SpecialsTexts::TemplateExtension),
                       0.0f);
  return damage;
}

// Decides whether the run spreads jelly, and announces the sphere's cell as a side effect when it
// does, so it should be called once per set-off.
bool SpreadsJelly(Gemstone& sphere, const Gemstone* partner, bool already) {
  const int32_t c = sphere.ColumnIndex(), r = sphere.RowIndex();
  bool spreads = already;
  // Damage parameters have the last word: they can turn the flag off even if it was already set.
  // Without them, jelly under the sphere counts only if the sphere owns that cell, while jelly
  // under the partner is enough by itself.
  if (sphere.HasDamageParams()) {
    spreads = sphere.GetDamageParams().ExpandJelly;
  } else if (!spreads) {
    spreads = (CellGridManager::HasJelly(c, r) && CellGridManager::gridContainsOwner(&sphere, c, r)) ||
              (partner != nullptr && CellGridManager::HasJelly(partner->ColumnIndex(), partner->RowIndex()));
  }
  if (spreads) PublishExpandJelly({c, r});
  return spreads;
}

void StartPairEffect(Gemstone& sphere, Gemstone& partner, float freeze) {
  sphere.Event().Invoke(GemstoneEventType::LightLightPreTrigger, true);
  partner.Event().Invoke(GemstoneEventType::LightLightPreTrigger, false);
  ComboItemContainer::InitLightSphereLightSphere(&sphere, &partner, freeze, kPairDisposeTime);
}

// Keeps the list free of duplicates. That matters beyond tidiness, as ReplaceByPartnerKind takes
// the list's size to choose a rocket's direction.
void AddTarget(std::vector<GemstoneRef>& targets, Gemstone* piece) {
  for (const GemstoneRef& ref : targets)
    if (ref.get() == piece) return;
  targets.emplace_back(piece);
}

// Returns plain pointers for immediate use, leaving out references that no longer resolve and
// pieces already marked destroyed.
std::vector<Gemstone*> LiveTargets(const std::vector<GemstoneRef>& targets) {
  std::vector<Gemstone*> list;
  for (const GemstoneRef& ref : targets)
    if (Gemstone* piece = ref.get(); piece != nullptr && !piece->isDestroy) list.push_back(piece);
  return list;
}

Gemstone* ReplaceByPartnerKind(Gemstone& sphere, Gemstone* target, int32_t partnerTile, bool reportRemoval) {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return nullptr;
  int32_t tile = partnerTile;
  // Rockets alternate by the number of items made so far: an empty list gives tile 30, one entry
  // gives 20, two give 30 again. The list grows only after a successful replacement, so a failed
  // one doesn't shift the pattern. Other tiles pass through unchanged.
  if (tile == kRocketAcross || tile == kRocketDown)
    tile = sphere.targetGemstone.size() % 2 == 1 ? kRocketAcross : kRocketDown;
  target->set_trigger(Trigger::LightSphereReplaceNormal);
  target->Dispose();
  manager->SetDelayDisposeStone(target, true, kItemMaxDelayDispose);
  Gemstone* made = manager->CreateAndReplace(target, tile, false);
  // On failure the target has already been disposed, but its removal is not reported and nothing
  // joins the list.
  if (made == nullptr) return nullptr;
  StandAtOwnCell(made);
  if (reportRemoval) manager->OnGemstoneRemove(target, &sphere);
  made->SetLock(kTargetLock);
  made->SetGemstoneTriggerInfo(Trigger::LightSphere, &sphere);
  AddTarget(sphere.targetGemstone, made);
  made->OnHit();
  return made;
}

// Puts an item of the partner's kind in the sphere's cell. The tile is used as it is, so a rocket
// keeps the partner's direction. The grid entry passes to the new item, after which the delayed
// disposal set for the sphere in OnDispose is switched off.
void RemakePartnerAtSphere(Gemstone& sphere, int32_t partnerTile) {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  const Vector2Int cell = CellOf(&sphere);
  Gemstone* made = manager->addItem(cell.x, cell.y, partnerTile);
  if (made == nullptr) return;
  StandAtOwnCell(made);
  made->SetLock(kRemadeLock);
  made->SetGemstoneTriggerInfo(Trigger::LightSphere, &sphere);
  AddTarget(sphere.targetGemstone, made);
  CellGridManager::ReplaceGemstone(cell.x, cell.y, made);
  manager->SetDelayDisposeStone(&sphere, false, kItemMaxDelayDispose);
}

// Gives the pause between EndStep and findTargetComplete: 0.3 for rockets and planes, 0.8 for
// bombs, and none for a normal gem, no partner or another kind.
float ExplodeWait(GT partnerKind) {
  if (partnerKind == GT::Rocket || partnerKind == GT::Plane) return kRocketOrPlaneWait;
  if (partnerKind == GT::Bomb) return kBombWait;
  return 0.0f;
}

// Dead items are filtered out before sorting, because the sort reads row and column through each
// pointer. The list is cleared once the queue has the items, so the sphere no longer refers to
// them.
void FireMadeItems(Gemstone& sphere, GT partnerKind, int32_t partnerTile) {
  std::vector<Gemstone*> items = LiveTargets(sphere.targetGemstone);
  LightSphereItemModel::SortByFiringOrder(items);
  if (GemController* board = GemController::Instance())
    board->AddItemUseQueue(items, partnerKind == GT::Rocket ? kRocketQueueDelay : kPlaneQueueDelay);
  if (GemManager* manager = GemManager::Instance())
    manager->DealTheCollectEvent(sphere.tiledId(), partnerTile, sphere.transform().position());
  sphere.targetGemstone.clear();
}

void DamageStruckGems(Gemstone& sphere, int32_t normalTileId, GemDamageProcesser& damage) {
  std::vector<Gemstone*> items = LiveTargets(sphere.targetGemstone);
  int32_t reds = 0;
  for (Gemstone* item : items) {
    item->set_patternType(Const::PatternType::Simple);
    if (Is(item, GT::Red)) ++reds;
  }
  GemManager* manager = GemManager::Instance();
  if (reds > 0 && manager != nullptr) manager->DealTheCollectEvent(GT::Red, sphere.transform().position(), reds);
  GemController* board = GemController::Instance();
  // The tile id is above 0 only if the sphere ran alone or with a normal gem and found a colour.
  // One gem of that colour is then created at the sphere's cell and joins the damage list, so the
  // sphere itself counts as a struck gem.
  if (normalTileId > 0 && board != nullptr && board->CheckBoardGem() != nullptr) {
    const Vector2Int cell = CellOf(&sphere);
    if (Gemstone* gem = GemstoneModelFactory::createModel(cell.x, cell.y, normalTileId,
                                                          &board->CheckBoardGem()->transform(), true)) {
      gem->SetSkillTriggerInfo(Trigger::LightSphereReplaceSelf, sphere.InstanceId(), GT::None);
      items.push_back(gem);
    }
  }
  damage.ApplyDamage(items, true, false);
}

}  // namespace Vantor::LightSphereSteps
