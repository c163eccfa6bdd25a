/*
 * Runs machines made of a base cell and a straight arm, and the glove that some of them fire. On
 * BoardInit the base finds its arm and adds the arm's length to its lives; OnUpdateFrame then
 * removes arm cells as lives drop, and Finish broadcasts PreDestroy at the end.
 * BoxingItemComponent on the same piece answers that event and, after a delay, fires a
 * LinearDamage that grows grass along its way. Both classes go by the arm length stored at set-up,
 * because the list of arm cells shrinks as the machine runs.
 */
#include "components/CrusherItem.h"

#include <cmath>
#include <string>
#include <utility>

#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/SoundFxManager.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/IHitStrategy.h"
#include "components/ComponentTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/GemstoneDamageTarget.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/LinearDamage.h"

namespace Vantor {

using GT = Const::GemstoneType;
using Dir = Const::Direction;
using platform::Vector2Int;
namespace T = ComponentTexts;

namespace {

constexpr int32_t kNewGrassTwoLives = 1032;
constexpr float kFreshGrassGuard = 0.2f;
constexpr float kCountDelay = 0.1f;
constexpr platform::Vector2 kGloveSize{1.0f, 1.2f};

// Where the arm lies for each facing: the arm tile's index and the step from the base.
struct ArmWay {
  Dir dir;
  // Index into the part tiles given to SetTiledConfig.
  size_t tile;
  // Added again for each further cell: a base at (5, 3) facing Right looks at (4, 3), then (3, 3),
  // and so on.
  Vector2Int step;
};
// Tried in this order; the first that finds an arm tile wins.
constexpr ArmWay kArmWays[] = {
    {Dir::Right, 1, {-1, 0}}, {Dir::Left, 0, {1, 0}}, {Dir::Up, 2, {0, -1}}, {Dir::Down, 3, {0, 1}}};

// Null for an empty cell and also for a piece that is not a GemstoneEntity.
GemstoneEntity* EntityAt(int32_t column, int32_t row) {
  return dynamic_cast<GemstoneEntity*>(CellGridManager::GetGemstone(column, row, true, false));
}

Dir Reverse(Dir dir) {
  switch (dir) {
    case Dir::Up: return Dir::Down;
    case Dir::Down: return Dir::Up;
    case Dir::Left: return Dir::Right;
    case Dir::Right: return Dir::Left;
    default: return Dir::None;
  }
}

// A static machine (or the machine a part belongs to) whose mechanism row says it cannot be destroyed.
bool IsIndestructible(Gemstone* main) {
  if (main == nullptr || !main->isStaticItem()) return false;
  Gemstone* owner = main->GetMainGemstone();
  if (owner == nullptr) owner = main;
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  if (mechanism == nullptr) return false;
  for (Gemstone* piece : {main, owner}) {
    const MechanismData* data = mechanism->GetData(piece->tiledId());
    if (data != nullptr && data->destructible == 0) return true;
  }
  return false;
}

}  // namespace

// ---- the crusher ----

void CrusherItem::SetTiledConfig(std::vector<int32_t> baseTiledIds, std::vector<int32_t> otherTiledIds) {
  _baseTiledIds = std::move(baseTiledIds);
  _otherTiledId = std::move(otherTiledIds);
}

bool CrusherItem::IsBaseTile(int32_t tiledId) const {
  for (int32_t tile : _baseTiledIds)
    if (tile == tiledId) return true;
  return false;
}

Gemstone* CrusherItem::GetFastestChildren() const {
  // FindArm stores the cells nearest first, so the back is the far end of the arm.
  return _childrenList.empty() ? nullptr : _childrenList.back().get();
}

void CrusherItem::OnAttach() {
  AddEventListener(GemstoneEventType::BoardInit, platform::Listener<void()>(this, &CrusherItem::OnBoardInit));
}

void CrusherItem::OnDetach() {
  // Built from the same object and method as in OnAttach, so that it matches the listener added
  // there.
  RemoveEventListener(GemstoneEventType::BoardInit, platform::Listener<void()>(this, &CrusherItem::OnBoardInit));
}

bool CrusherItem::FindArm() {
  _childrenList.clear();
  if (_otherTiledId.size() < 4) {
    platform::Log::Error(std::string(T::LackOfTiledConfig));
    return false;
  }
  const Vector2Int base(gemstoneEntity->columnIndex(), gemstoneEntity->rowIndex());
  for (const ArmWay& way : kArmWays) {
    const int32_t armTile = _otherTiledId[way.tile];
    Vector2Int at = base + way.step;
    GemstoneEntity* first = EntityAt(at.x, at.y);
    if (first == nullptr || first->tiledId() != armTile) continue;
    // The direction and the child list stay unset here, so OnBoardInit treats this base as
    // armless.
    if (first->GetEntityComponent<CrusherItemComponent>() == nullptr) return true;  // found, but empty
    dir = way.dir;
    // Walks outward until a cell is empty or holds another tile. A part without the component is
    // left out of the list but does not end the walk.
    for (GemstoneEntity* part = first; part != nullptr && part->tiledId() == armTile;
         at = at + way.step, part = EntityAt(at.x, at.y)) {
      if (auto* crusher = part->GetEntityComponent<CrusherItemComponent>()) {
        crusher->set_MainGemstone(gemstoneEntity);
        _childrenList.emplace_back(part);
      }
    }
    return true;
  }
  return false;
}

void CrusherItem::OnBoardInit() {
  // Arm cells carry this component too; they fail the base check, keep _lifeInit false and so
  // never run the update below.
  if (_lifeInit || gemstoneEntity == nullptr || !IsBaseTile(gemstoneEntity->tiledId())) return;
  _lifeInit = true;
  _strategy = dynamic_cast<CrusherHitStrategy*>(gemstoneEntity->DataModel().HitStrategy());
  FindArm();
  const int32_t n = static_cast<int32_t>(_childrenList.size());
  // Without an arm the base stands alone: its own lives end it (it would otherwise never finish).
  if (n == 0)
    platform::Log::Warning(platform::Format(T::CrusherWithoutArm, gemstoneEntity->tiledId(),
                                            gemstoneEntity->columnIndex(), gemstoneEntity->rowIndex()));
  armLength_ = n;
  minLife = 0;
  maxLife = n;
  currentLife = n;
  lifeTweenTime = static_cast<float>(n) * Const::WindowShadesDecLifeTime;
  // The arm's cells count as extra lives: a base with 2 lives and 3 arm cells starts at 5. The
  // first 2 hits leave the arm alone, because OnUpdateFrame acts only once life falls below
  // currentLife, here 3.
  gemstoneEntity->set_life(gemstoneEntity->life() + n);
  if (_strategy != nullptr) _strategy->SetMaxIndex(n);
  gemstoneEntity->Broadcast(GemstoneEventType::CrusherInitDisplay);
}

void CrusherItem::OnUpdateFrame(float deltaTime) {
  if (!_lifeInit || finishing_ || gemstoneEntity == nullptr || gemstoneEntity->isDestroy) return;
  const int32_t life = gemstoneEntity->life();
  if (life < currentLife) {
    // The clock runs only while a hit is waiting to be shown. With 3 arm cells and 0.3 s a cell it
    // starts at 0.9; when life drops to 2, it runs until c = ceil(0.6 / 0.3) = 2, the last cell
    // goes and currentLife becomes 2. The clock then rests until the next hit.
    lifeTweenTime -= deltaTime;
    const int32_t c = static_cast<int32_t>(std::ceil(lifeTweenTime / Const::WindowShadesDecLifeTime));
    if (life - minLife >= c && c < GetChilderCount()) {
      if (Gemstone* last = _childrenList.back().get()) last->KillSelf();
      _childrenList.pop_back();
      // Reports the old currentLife, so it has to come before the decrement.
      if (_strategy != nullptr) _strategy->SetIndexHitFinish(currentLife);
      --currentLife;
    }
  }
  // An armless base has a zero clock from the start, so its lives alone decide.
  if (lifeTweenTime <= 0.0f && gemstoneEntity->life() <= 0 && minLife == 0) Finish();
}

void CrusherItem::Finish() {
  // Set before the broadcast so that later frames cannot finish the machine a second time.
  finishing_ = true;
  gemstoneEntity->Broadcast(GemstoneEventType::PreDestroy);
  GemstoneEntity* self = gemstoneEntity;
  // An armless base fires nothing, so nothing else would ever take it off the board.
  const bool kill = _killSelfWhileDispose || armLength_ == 0;
  // PreDestroy listeners have already run when this wait starts. The base may be destroyed
  // meanwhile, hence the check.
  self->WaitTime(kCountDelay, [this, self, kill] {
    if (self->isDestroy) return;
    BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(self));
    // Arm cells can be left over when several lives went at once, since OnUpdateFrame removes at
    // most one a frame.
    for (const GemstoneRef& part : _childrenList)
      if (Gemstone* piece = part.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
    _childrenList.clear();
    if (kill) self->KillSelf();
  });
}

// ---- the boxing glove ----

BoxingItemComponent::~BoxingItemComponent() = default;

void BoxingItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::PreDestroy, platform::Listener<void()>(this, &BoxingItemComponent::OnPreDestroy));
}

void BoxingItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::PreDestroy,
                      platform::Listener<void()>(this, &BoxingItemComponent::OnPreDestroy));
}

void BoxingItemComponent::OnPreDestroy() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr) return;
  const auto* crusher = self->GetEntityComponent<CrusherItem>();
  // A glove whose base had no arm has no line to fire along.
  if (crusher == nullptr || crusher->ArmLength() == 0) return;
  // The base is killed about 3.56 s from now (0.56 s until Fire, then 3 s), inside the 5 s given
  // here.
  BoardServices::GemManager().SetDelayDisposeStone(platform::Ref<Gemstone>(self), true, 5.0f);
  self->WaitTime(kFireDelay, [this, self] {
    if (!self->isDestroy) Fire();
  });
}

void BoxingItemComponent::Fire() {
  GemstoneEntity* self = gemstoneEntity;
  // Not checked for null: OnPreDestroy has already found the crusher before scheduling this call.
  const auto* crusher = self->GetEntityComponent<CrusherItem>();
  const Vector2Int cell(self->columnIndex(), self->rowIndex());
  linearDamage = std::make_unique<LinearDamage>(self);
  // The value is carried over as a number, so both Direction enums must number their directions
  // alike.
  const auto direction = static_cast<LinearDamage::Direction>(static_cast<int32_t>(Reverse(crusher->Dir())));
  linearDamage->AddRocket(direction, kGloveSize, cell);
  linearDamage->OnMove = [](const LinearDamageEntry&, Vector2Int at) { AddNewGrass(at); };
  auto* target = self->sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  target->set_PriorityValue(GemstoneDamageTarget::PRIORITY_MULTIPLE);
  targetComponent = platform::Ref<GemstoneDamageTargetComponent>(target);
  linearDamage->set_TargetComponent(target);
  linearDamage->set_MoveSpeed(disposeFlySpeed);
  // The base's own cell is grown here directly rather than left to OnMove.
  AddNewGrass(cell);
  // Listeners get a plain pointer; this component keeps ownership.
  self->Event().Invoke(GemstoneEventType::BoxingRocket, linearDamage.get());
  self->WaitTime(kKillDelay, [self] {
    if (!self->isDestroy) self->KillSelf();
  });
}

void BoxingItemComponent::OnUpdateFrame(float deltaTime) {
  // Nothing moves until Fire has created the damage.
  if (linearDamage) linearDamage->Update(deltaTime);
}

void BoxingItemComponent::AddNewGrass(Vector2Int at) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(at.x, at.y);
  // Cells off the board have no grid entry. An empty cell passes, because a null piece is not
  // indestructible.
  if (cell == nullptr || IsIndestructible(cell->gem())) return;
  if (Gemstone* grass = cell->grass.get()) {
    // Any other kind of grass is left as it is, and the cell gets no new one.
    if (grass->gemstoneType() == GT::NewGrass) grass->SetLife(2);
    return;
  }
  GemController* controller = GemController::Instance();
  if (controller == nullptr) return;
  Gemstone* fresh = controller->addCellItem(at.x, at.y, kNewGrassTwoLives);
  if (fresh == nullptr) return;
  // The glove that grew it is still passing: the new grass ignores it for a moment.
  fresh->set_isAttackable(false);
  const platform::Ref<Gemstone> held(fresh);
  // The grass may be gone when the guard ends, so the callback goes through a ref.
  fresh->WaitTime(kFreshGrassGuard, [held] {
    if (Gemstone* grass = held.get()) grass->set_isAttackable(true);
  });
  // Only freshly grown grass raises the target; refilled grass returned earlier.
  if (GemManager* manager = GemManager::Instance()) manager->AddTargetCount(GT::NewGrass, 1);
  if (Global::ShowGemDisplay) SoundFxManager::Instance().PlaySound(std::string(T::BoxingGrassSound), false);
}

// ---- the manager ----

bool BoxingItemManager::CanFinishLevel() {
  // Scans the board and stops at the first glove found; a board without gloves never holds the
  // level back.
  for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      if (const Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false);
          piece != nullptr && piece->gemstoneType() == GT::Boxing)
        return false;
  return true;
}

}  // namespace Vantor
