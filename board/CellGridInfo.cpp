#include "board/CellGridInfo.h"

#include <algorithm>
#include <bit>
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

namespace {
// The highest instance id a main slot has taken (0 before any): a piece with a higher id is held in no main
// slot. Ids are given out once, counting up, before the piece is placed.
int32_t mainSlotIdBound = 0;
}  // namespace

int32_t MainSlotIdBound() { return mainSlotIdBound; }

void CellGridInfo::SetMain(Gemstone* piece) {
  Rouse();
  if (Gemstone* old = gem_.get()) old->LeaveMainSlot(this);
  gem_ = piece;
  if (piece != nullptr) {
    piece->EnterMainSlot(this);
    mainSlotIdBound = std::max(mainSlotIdBound, piece->InstanceId());
  }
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
  ++inits_;
  BoardVersion::TouchCell(columnIndex, rowIndex);
  SetFreeze(0.0f);
}

void CellGridInfo::SetGem(Gemstone* piece) {
  if (piece == nullptr) return;
  // (An empty main slot has nothing to let go: RemoveGem would only find that out.)
  if (gem_.get() != nullptr) RemoveGem(false);
  SetMain(piece);
  if (!OnGemstoneEnter.empty()) OnGemstoneEnter.Invoke(GemstoneRef(piece));
}

void CellGridInfo::RemoveGem(bool isDispose) {
  if (Gemstone* piece = gem_.get()) {
    if (!OnGemstoneExit.empty()) OnGemstoneExit.Invoke(GemstoneRef(piece), isDispose);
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
    if (!isDispose && !OnGemstoneExit.empty()) OnGemstoneExit.Invoke(GemstoneRef(piece), false);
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
  if (TakeFromList(others, piece)) {
    MarkOthers();
    return true;
  }
  return TakeFromList(inDisposeGemstone, piece);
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
  if (TakeFromList(others, piece)) {
    MarkOthers();
    SetMain(piece);
  }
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
  MarkOthers();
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
  MarkOthers();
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

float CellGridInfo::AgeAfter(float age, float step, uint32_t count) {
  // Read in units of its power of two [2^(e-127), 2^(e-126)), a float is its 24-bit mantissa X (the unit is
  // 2^(e-150)). A sum X + s, s the step in those units, rounds to X + R, R the step rounded to whole units,
  // for every X alike, unless s lies halfway between two whole units (then the rounding to even alternates),
  // as long as the exact sum stays below the next power (2^24 units) by half a unit.
  const auto stepBits = std::bit_cast<uint32_t>(step);
  const uint32_t stepPower = stepBits >> 23;  // with the sign: 256 and more for a negative step
  const uint32_t stepMantissa = (stepBits & 0x7FFFFFu) | 0x800000u;
  const bool plainStep = stepPower >= 1 && stepPower <= 254;
  while (count > 0) {
    // One addition as it comes, then as many as stay within the sum's power of two at once.
    age += step;
    --count;
    if (count == 0 || !plainStep) continue;
    const auto bits = std::bit_cast<uint32_t>(age);
    const uint32_t power = bits >> 23;
    if (power < 1 || power > 254) continue;  // zero, below the normal range, negative, or not finite
    uint64_t rounded = 0;
    if (stepPower >= power) {
      const uint32_t shift = stepPower - power;
      if (shift > 7) continue;
      rounded = uint64_t{stepMantissa} << shift;
    } else {
      const uint32_t shift = power - stepPower;
      // Below half a unit: no further addition moves the age.
      if (shift > 24) return age;
      const uint32_t half = 1u << (shift - 1);
      const uint32_t rest = stepMantissa & ((half << 1) - 1u);
      if (rest == half) continue;
      rounded = (stepMantissa >> shift) + (rest > half ? 1u : 0u);
      if (rounded == 0) return age;
    }
    // X + n R + R + 1/2 (the last sum's bound) stays below 2^24 - 1/2 units.
    const uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const uint64_t top = (uint64_t{1} << 24) - 2u;
    if (mantissa + rounded > top) continue;
    const uint64_t steps = std::min<uint64_t>((top - mantissa) / rounded, count);
    const uint64_t after = mantissa + steps * rounded;
    age = std::bit_cast<float>((power << 23) | static_cast<uint32_t>(after - 0x800000u));
    count -= static_cast<uint32_t>(steps);
  }
  return age;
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
