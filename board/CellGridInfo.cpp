#include "board/CellGridInfo.h"

#include <algorithm>
#include <cassert>

#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {
using Slots = std::initializer_list<const GemstoneRef*>;
}  // namespace

CellGridInfo::~CellGridInfo() {
  Rouse();
  SetFreeze(0.0f);
  // A live piece no longer counts this cell among those holding it.
  if (Gemstone* piece = gem_.get()) piece->LeaveMainSlot(this);
}

void CellGridInfo::SetMain(Gemstone* piece) {
  Rouse();
  if (Gemstone* old = gem_.get()) old->LeaveMainSlot(this);
  gem_ = piece;
  if (piece != nullptr) piece->EnterMainSlot(this);
  TouchMainGround();
}

void CellGridInfo::ClearMain() {
  Rouse();
  if (Gemstone* old = gem_.get()) old->LeaveMainSlot(this);
  gem_.reset();
  TouchMainGround();
}

void CellGridInfo::init(int32_t colIndex, int32_t row) {
  Rouse();
  TouchMainGround();
  columnIndex = colIndex;
  rowIndex = row;
  BoardVersion::TouchCell(columnIndex, rowIndex);
  SetFreeze(0.0f);
}

void CellGridInfo::SetGem(Gemstone* piece) {
  if (piece == nullptr) return;
  RemoveGem(false);
  SetMain(piece);
  OnGemstoneEnter.Invoke(GemstoneRef(piece));
}

void CellGridInfo::RemoveGem(bool isDispose) {
  if (Gemstone* piece = gem_.get()) {
    OnGemstoneExit.Invoke(GemstoneRef(piece), isDispose);
    ClearMain();
  }
}

namespace {
bool TakeFromSlot(GemstoneRef& slot, Gemstone* piece) {
  if (slot.get() != piece) return false;
  slot.reset();
  return true;
}
bool TakeFromList(std::vector<GemstoneRef>& list, Gemstone* piece) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const GemstoneRef& p) { return p.get() == piece; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
}  // namespace

bool CellGridInfo::RemoveGemFromGrid(Gemstone* piece, bool isDispose) {
  if (piece == nullptr) return false;
  Rouse();
  if (gem_.get() == piece) {
    if (!isDispose) OnGemstoneExit.Invoke(GemstoneRef(piece), false);
    ClearMain();
    return true;
  }
  // A layer or a further piece leaves the cell.
  BoardVersion::Touch(columnIndex, rowIndex);
  if (TakeFromSlot(grass, piece)) return true;
  if (TakeFromSlot(icecream, piece)) {
    std::erase(gemstones, piece);
    return true;
  }
  if (TakeFromSlot(chain, piece) || TakeFromSlot(glass, piece) || TakeFromSlot(jelly, piece) ||
      TakeFromSlot(mapJigsaw, piece))
    return true;
  if (TakeFromSlot(windupPaint, piece)) {
    std::erase(gemstones, piece);
    return true;
  }
  return TakeFromList(others, piece) || TakeFromList(inDisposeGemstone, piece);
}

void CellGridInfo::MakeStoneToGemPos(Gemstone* piece) {
  if (gem_ || piece == nullptr || !Contains(piece->InstanceId())) return;
  Rouse();
  for (GemstoneRef* slot : {&grass, &icecream, &chain, &glass, &jelly, &mapJigsaw, &windupPaint}) {
    if (slot->get() == piece) {
      slot->reset();
      SetMain(piece);
      return;
    }
  }
  if (TakeFromList(others, piece)) SetMain(piece);
}

bool CellGridInfo::Contains(int32_t instanceId) const {
  for (const GemstoneRef* slot : Slots{&gem_, &grass, &icecream, &chain, &glass, &jelly, &mapJigsaw, &windupPaint})
    if (const Gemstone* p = slot->get(); p != nullptr && p->InstanceId() == instanceId) return true;
  for (const auto& p : others)
    if (p && p->InstanceId() == instanceId) return true;
  return false;
}

bool CellGridInfo::Contains(Const::GemstoneType type) const {
  for (const GemstoneRef* slot : Slots{&gem_, &grass, &icecream, &chain, &glass, &jelly, &mapJigsaw, &windupPaint})
    if (const Gemstone* p = slot->get(); p != nullptr && p->gemstoneType() == type) return true;
  for (const auto& p : others)
    if (p && p->gemstoneType() == type) return true;
  return false;
}

const std::vector<Gemstone*>& CellGridInfo::GetAllGemstone() {
  gemstones.clear();
  for (const GemstoneRef* slot : Slots{&gem_, &grass, &icecream, &chain, &glass, &jelly, &mapJigsaw, &windupPaint})
    if (Gemstone* p = slot->get()) gemstones.push_back(p);
  for (const auto& p : others)
    if (p) gemstones.push_back(p.get());
  return gemstones;
}

Gemstone* CellGridInfo::GetTopGemstone() const {
  if (icecream) return icecream.get();
  if (glass) return glass.get();
  if (chain) return chain.get();
  if (windupPaint) return windupPaint.get();
  for (const auto& p : others)
    if (p && p->gemstoneType() == GT::CameraLock && p->isStopFill()) return p.get();
  return nullptr;
}

bool CellGridInfo::GetTopHasStopFallItem() {
  return FindPiece([](const Gemstone* p) { return p->isStopFill(); }) != nullptr;
}

bool CellGridInfo::IsTopAndGemAllDispose() const {
  if (windupPaint) return false;
  for (const GemstoneRef* slot : {&icecream, &glass, &chain})
    if (*slot && !(*slot)->isDispose()) return false;
  for (const auto& p : others)
    if (p && !p->isDispose()) return false;
  return !gem_ || gem_->isDispose();
}

Gemstone* CellGridInfo::GetGemstoneByType(Const::GemstoneType type) {
  return FindPiece([type](const Gemstone* p) { return p->gemstoneType() == type && !p->isDispose(); });
}

Gemstone* CellGridInfo::GetGemstoneByTiledId(int32_t tileId) {
  return FindPiece([tileId](const Gemstone* p) { return p->tiledId() == tileId; });
}

bool CellGridInfo::IsGemstoneSelectable(Gemstone* piece) const {
  if (piece == nullptr) return false;
  Gemstone* top = GetTopGemstone();
  return top == nullptr || top == piece;
}

bool CellGridInfo::isEmpty() const {
  return !gem_ && !grass && !icecream && !windupPaint && !chain && !glass && !jelly && !mapJigsaw;
}

bool CellGridInfo::containsOnlyJelly() const {
  return !gem_ && !grass && !icecream && !windupPaint && !chain && !glass && jelly && !mapJigsaw;
}

bool CellGridInfo::HasItemGemstone() const {
  if (!gem_) return false;
  switch (gem_->gemstoneType()) {
    case GT::LightSphere:
    case GT::SuperLightSphere:
    case GT::Rocket:
    case GT::Bomb:
    case GT::Plane: return true;
    default: return false;
  }
}

void CellGridInfo::AddOtherGem(Gemstone* piece) {
  if (piece == nullptr) return;
  Rouse();
  others.emplace_back(piece);
  BoardVersion::Touch(columnIndex, rowIndex);
  piece->SetPosition(columnIndex, rowIndex, false);
}

void CellGridInfo::MakeGemInDisposeList() {
  if (gem_ && gem_->isDispose()) {
    inDisposeGemstone.push_back(gem_);
    ClearMain();
  }
}

void CellGridInfo::DisposeAllGemstone() {
  Rouse();
  TouchMainGround();
  for (GemstoneRef* slot : std::initializer_list<GemstoneRef*>{&gem_, &grass, &icecream, &windupPaint, &chain, &glass,
                                                               &jelly, &mapJigsaw}) {
    if (GemstoneRef piece = *slot) piece->KillSelf();
    if (slot == &gem_)
      ClearMain();
    else
      slot->reset();
  }
  for (size_t i = others.size(); i-- > 0;) {
    if (i >= others.size()) continue;
    if (GemstoneRef piece = others[i]) piece->KillSelf();
  }
  others.clear();
  for (size_t i = inDisposeGemstone.size(); i-- > 0;) {
    if (i >= inDisposeGemstone.size()) continue;
    if (GemstoneRef piece = inDisposeGemstone[i]) piece->KillSelf();
  }
  inDisposeGemstone.clear();
}

void CellGridInfo::TouchMainGround() {
  ++mainStamp_;
  BoardVersion::TouchGround();
  BoardVersion::TouchCell(columnIndex, rowIndex);
  CellGridManager::RouseAbove(columnIndex, rowIndex);
}

void CellGridInfo::CatchUp() {
  dormant_ = false;
  CellGridManager::ClearDormantMark(dormantAt_.x, dormantAt_.y);
  // The quiet frame of the whole board ages only the pieces of the cells walked: this one is again.
  CellGridManager::NoteCellRoused();
  const uint32_t end = CellGridManager::StepsTakenBy(dormantAt_.x, dormantAt_.y);
  const float* steps = CellGridManager::FrameSteps();
  auto catchUp = [&](Gemstone* piece) {
    if (piece->sleep.dormantIn != this) return;
    piece->sleep.dormantIn = nullptr;
    piece->sleep.ground = dormantGround_;
    // The same additions in the same order, on a local (the steps might otherwise alias the age).
    float age = piece->liveTime;
    for (uint32_t i = dormantFrom_; i < end; ++i) age += steps[i];
    piece->liveTime = age;
    // Exactly the age the walk would have given it, frame by frame (test builds age it so alongside).
    assert(piece->liveTime == piece->eagerAge);
  };
  if (Gemstone* piece = gem_.get()) catchUp(piece);
  // (A cell without the mark holds no layer.)
  if (HasLayers())
    for (const GemstoneRef* slot : Slots{&grass, &icecream, &windupPaint, &chain, &glass, &jelly, &mapJigsaw})
      if (Gemstone* piece = slot->get()) catchUp(piece);
  for (const GemstoneRef& ref : others)
    if (Gemstone* piece = ref.get()) catchUp(piece);
}

void RouseDormantCell(CellGridInfo* cell) { cell->Rouse(); }

void CellGridInfo::SetFreezeTime(float time, Const::GridFreezeType type) {
  BoardVersion::Touch(columnIndex, rowIndex);
  SetFreeze(time);
  freezeType = type;
}

bool CellGridInfo::ReduceFreezeTime(float deltaTime) {
  if (freezeTime <= 0.0f) return true;
  BoardVersion::Touch(columnIndex, rowIndex);
  SetFreeze(freezeTime - deltaTime);
  return freezeTime <= 0.0f;
}

bool CellGridInfo::IsFrozen(Const::GridFreezeType type) const { return freezeTime > 0.0f && freezeType == type; }

bool CellGridInfo::RemoveFreeze() {
  const int32_t column = columnIndex;
  const int32_t row = rowIndex;
  const bool sphereInUse = BoardServices::GemController().hasUsingItem([column, row](const GemstoneRef& item) {
    return item && item->gemstoneType() == GT::LightSphere && item->ColumnIndex() == column && item->RowIndex() == row;
  });
  if (sphereInUse) return false;
  BoardVersion::Touch(columnIndex, rowIndex);
  SetFreeze(0.0f);
  return true;
}

}  // namespace Vantor
