/*
 * Gives three board pieces their own way of reacting and ending. A disposed cola box sends out two
 * opposite lines of damage, which it advances each frame until it is killed. A trap sleeps while
 * it watches the pieces in its cell, wakes when a special hit or a special item removes one, and
 * from then on can be attacked itself. A new cellar reports changes of its colour life as hits.
 * Steps delayed through WaitTime first check that the piece has not been destroyed meanwhile.
 */
#include "components/ColaBoxAndTrap.h"

#include <algorithm>
#include <string>

#include "assets/DataManager.h"
#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "components/ComponentTexts.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "specials/GemstoneDamageTarget.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/LinearDamage.h"

namespace Vantor {

using Dir = LinearDamage::Direction;
using platform::Vector2Int;
namespace T = ComponentTexts;

namespace {

constexpr platform::Vector2 kLineSize{1.0f, 1.2f};
constexpr int32_t kTrapAwakeLife = 1;

// None, like any value outside the four sides, gives None.
Dir Reverse(Dir dir) {
  switch (dir) {
    case Dir::Up: return Dir::Down;
    case Dir::Down: return Dir::Up;
    case Dir::Left: return Dir::Right;
    case Dir::Right: return Dir::Left;
    default: return Dir::None;
  }
}

void PublishExpandJelly(Vector2Int cell) {
  platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
}

}  // namespace

// ---- cola box ----

ColaBoxItemComponent::~ColaBoxItemComponent() = default;

// Names one end of the axis; Burst adds the other through Reverse. Tile 1045 gives Left, so its
// lines run left and right, while an id not listed here gives Down and so runs down and up.
int32_t ColaBoxItemComponent::DirectionFor(int32_t tiledId) {
  const bool horizontal = tiledId == 1045 || tiledId == 1055;
  return static_cast<int32_t>(horizontal ? Dir::Left : Dir::Down);
}

void ColaBoxItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &ColaBoxItemComponent::OnDispose));
}

void ColaBoxItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &ColaBoxItemComponent::OnDispose));
}

void ColaBoxItemComponent::OnDispose() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr) return;
  // The check on the piece comes before Burst touches any member of this part.
  self->WaitTime(kBurstDelay, [this, self] {
    if (!self->isDestroy) Burst();
  });
}

void ColaBoxItemComponent::Burst() {
  GemstoneEntity* self = gemstoneEntity;
  const Vector2Int cell(self->columnIndex(), self->rowIndex());
  const Dir direction = static_cast<Dir>(DirectionFor(self->tiledId()));
  // Both lines share this one damage target component.
  auto* target = self->sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  target->set_PriorityValue(GemstoneDamageTarget::PRIORITY_MULTIPLE);
  targetComponent = platform::Ref<GemstoneDamageTargetComponent>(target);
  linearDamage = std::make_unique<LinearDamage>(self);
  linearDamageReverse = std::make_unique<LinearDamage>(self);
  // Each pass sets up one line: the first goes the tile's own way, the second the opposite way,
  // both from the same cell.
  for (auto [line, way] :
       {std::pair{linearDamage.get(), direction}, std::pair{linearDamageReverse.get(), Reverse(direction)}}) {
    line->set_ExpandJelly(true);
    line->AddRocket(way, kLineSize, cell);
    line->set_TargetComponent(target);
    line->set_MoveSpeed(disposeFlySpeed);
  }
  // Its own cells first, then the others of its shape.
  PublishExpandJelly(cell);
  // Offsets are relative to the piece's cell: with the piece at (3, 4), an offset of (1, 0)
  // publishes (4, 4). Without a table or an entry for this tile, only the piece's own cell is
  // published.
  if (const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig())
    if (const auto* offsets = mechanism->GetConnectGrids(self->tiledId()))
      for (const GridPoint& offset : *offsets) PublishExpandJelly({cell.x + offset.x, cell.y + offset.y});
  const platform::Ref<Gemstone> ref(self);
  IGemManagerServices& level = BoardServices::GemManager();
  level.hitCellItem(ref);
  level.SetDelayDisposeStone(ref, true, 5.0f);
  GemstoneHelper::TryDisposeConnectChildren(self);
  // The piece has to outlive its burst, because its frame update is what moves the lines; hence
  // the kill comes only after kKillDelay.
  self->WaitTime(kKillDelay, [self] {
    if (!self->isDestroy) self->KillSelf();
  });
}

// Both pointers are null until Burst has run, so an intact box does nothing here.
void ColaBoxItemComponent::OnUpdateFrame(float deltaTime) {
  if (linearDamage) linearDamage->Update(deltaTime);
  if (linearDamageReverse) linearDamageReverse->Update(deltaTime);
}

// ---- trap ----

TrapItemComponent::~TrapItemComponent() {
  // OnDetach removes only the cell's listeners. Pieces still watched hold this part's dispose
  // listener, which must come off before the part is gone; a reference whose piece no longer
  // exists yields null and is skipped.
  for (const GemstoneRef& ref : watched_)
    if (Gemstone* piece = ref.get()) piece->OnDisposeEvent.Remove(disposeListener_);
}

void TrapItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::BoardInit, platform::Listener<void()>(this, &TrapItemComponent::OnBoardInit));
  AddEventListener(GemstoneEventType::LifeChange,
                   platform::Listener<void(int32_t)>(this, &TrapItemComponent::OnLifeChange));
  AddEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &TrapItemComponent::OnDispose));
}

void TrapItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::BoardInit, platform::Listener<void()>(this, &TrapItemComponent::OnBoardInit));
  RemoveEventListener(GemstoneEventType::LifeChange,
                      platform::Listener<void(int32_t)>(this, &TrapItemComponent::OnLifeChange));
  RemoveEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &TrapItemComponent::OnDispose));
  // boardInit_ is true only once the cell listeners have been added, so a trap that never found
  // its cell has none to remove.
  if (gemstoneEntity != nullptr && boardInit_)
    if (CellGridInfo* cell = CellGridManager::GetCellGrid(gemstoneEntity->columnIndex(), gemstoneEntity->rowIndex())) {
      cell->OnGemstoneEnter.Remove(enterListener_);
      cell->OnGemstoneExit.Remove(exitListener_);
    }
}

void TrapItemComponent::OnBoardInit() {
  // Guards against adding the listeners twice. The flag is set only after the cell is found, so an
  // attempt without a cell can be repeated.
  if (boardInit_ || gemstoneEntity == nullptr) return;
  CellGridInfo* cell = CellGridManager::GetCellGrid(gemstoneEntity->columnIndex(), gemstoneEntity->rowIndex());
  if (cell == nullptr) return;
  boardInit_ = true;
  // The gem already lying in the cell came before the enter listener, so it has to be picked up by
  // hand.
  Watch(cell->gem());
  cell->OnGemstoneEnter.Add(enterListener_);
  cell->OnGemstoneExit.Add(exitListener_);
}

void TrapItemComponent::Watch(Gemstone* piece) {
  // The trap is left out because TakeCell can make it the cell's own gem, and its own disposal
  // must not count as a piece removed from above it.
  if (piece == nullptr || piece == gemstoneEntity) return;
  // A piece can be met twice, through the board start and through an enter event; a second entry
  // would add the listener again.
  for (const GemstoneRef& ref : watched_)
    if (ref.get() == piece) return;
  watched_.emplace_back(piece);
  piece->OnDisposeEvent.Add(disposeListener_);
}

void TrapItemComponent::Unwatch(Gemstone* piece) {
  if (piece == nullptr) return;
  for (auto it = watched_.begin(); it != watched_.end(); ++it)
    if (it->get() == piece) {
      piece->OnDisposeEvent.Remove(disposeListener_);
      watched_.erase(it);
      // The erase has invalidated the iterator, so the loop must end here. Watch keeps entries
      // unique, so there is no further one to find.
      return;
    }
}

void TrapItemComponent::OnCellEnter(GemstoneRef piece) { Watch(piece.get()); }

void TrapItemComponent::OnCellExit(GemstoneRef piece, bool isDispose) {
  // A piece that leaves by being disposed stays watched, since its dispose event is what may wake
  // the trap. One that merely moves on is dropped, so that its end in another cell has no effect
  // here.
  if (!isDispose) Unwatch(piece.get());
}

void TrapItemComponent::OnGridGemDispose(platform::Ref<Gemstone> piece, DamageParams damageParams) {
  Gemstone* gone = piece.get();
  GemstoneEntity* self = gemstoneEntity;
  // Waking happens once; with awake_ set, later disposals in the cell are ignored.
  if (gone == nullptr || self == nullptr || awake_) return;
  if (gone->columnIndex() != self->columnIndex() || gone->rowIndex() != self->rowIndex()) {
    platform::Log::Warning(std::string(T::TrapWrongPos));
    return;
  }
  // An ordinary match leaves the trap asleep: only a special item's hit, or a special item itself, wakes it.
  if (damageParams.DamageType != Const::GemDamageType::Item && !gone->isItem()) return;
  awake_ = true;
  TakeCell();
  // Until now the trap was only a watcher; from here it can be hit, with a single life.
  self->set_isAttackable(true);
  self->set_life(kTrapAwakeLife);
  self->Broadcast(GemstoneEventType::DisplayEvent, T::TrapActive);
}

void TrapItemComponent::TakeCell() {
  GemstoneEntity* self = gemstoneEntity;
  CellGridInfo* cell = CellGridManager::GetCellGrid(self->columnIndex(), self->rowIndex());
  // Takes the main place only if it is empty, so a piece standing there is not pushed out. The
  // call from OnLifeChange gives a trap that found the place taken on waking another chance.
  if (cell != nullptr && cell->gem() == nullptr) cell->MakeStoneToGemPos(self);
}

void TrapItemComponent::OnLifeChange(int32_t) {
  if (gemstoneEntity == nullptr) return;
  TakeCell();
  gemstoneEntity->Broadcast(GemstoneEventType::DisplayEvent, T::TrapActive);
}

void TrapItemComponent::OnDispose() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr) return;
  self->Broadcast(GemstoneEventType::DisplayEvent, T::TrapClose);
  // The delay leaves time for the closing look. PreDestroy and the hit report go out while the
  // piece still exists, and the kill comes last.
  self->WaitTime(kCloseDelay, [self] {
    if (self->isDestroy) return;
    self->Broadcast(GemstoneEventType::PreDestroy);
    BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(self));
    self->KillSelf();
  });
}

// ---- new cellar ----

void NewCellarItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::ColorLifeUpdate,
                   platform::Listener<void(Const::ColorType)>(this, &NewCellarItemComponent::OnColorLifeUpdate));
  AddEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &NewCellarItemComponent::OnDispose));
}

void NewCellarItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::ColorLifeUpdate,
                      platform::Listener<void(Const::ColorType)>(this, &NewCellarItemComponent::OnColorLifeUpdate));
  RemoveEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &NewCellarItemComponent::OnDispose));
}

// The colour is not looked at: a change in any colour's life is reported as a hit on the whole
// piece.
void NewCellarItemComponent::OnColorLifeUpdate(Const::ColorType) {
  if (gemstoneEntity != nullptr) BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(gemstoneEntity));
}

void NewCellarItemComponent::OnDispose() {
  if (gemstoneEntity == nullptr) return;
  // Sent before the kill is requested and the children are disposed, so listeners still find the
  // piece whole.
  gemstoneEntity->Broadcast(GemstoneEventType::PreDestroy);
  gemstoneEntity->NormalDelayKillSelf(0.0f);
  gemstoneEntity->DisposeChildren();
}

}  // namespace Vantor
