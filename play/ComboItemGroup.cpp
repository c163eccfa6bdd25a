/*
 * Works out a pair's id and sort weight once, in the constructor, while the other queries go back
 * to the weakly held pieces at each call. The stored id and weight therefore stay as made when a
 * piece later changes type or is destroyed.
 */
#include "play/ComboItemGroup.h"

#include <cstdlib>

#include "board/Gemstone.h"
#include "platform/core/Format.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {
// A destroyed piece reads as None, which weighs 0, so the live product of its pair drops to 0.
GT TypeOf(const GemstoneRef& ref) { return ref ? ref->gemstoneType() : GT::None; }
}  // namespace

ComboItemGroup::ComboItemGroup(Gemstone* gem1, Gemstone* gem2)
    : groupId_(GetGroupId(gem1, gem2)), gemstone1_(gem1), gemstone2_(gem2) {
  sortId_ = GetSortValue(TypeOf(gemstone1_)) * GetSortValue(TypeOf(gemstone2_));
}

std::string ComboItemGroup::GetGroupId(const Gemstone* gem1, const Gemstone* gem2) {
  if (gem1 == nullptr || gem2 == nullptr) return {};
  const int32_t a = gem1->InstanceId();
  const int32_t b = gem2->InstanceId();
  // The smaller id goes first so that both orders name the same pair: 12 with 7 and 7 with 12 give
  // "7_12".
  return a < b ? platform::Format("{0}_{1}", a, b) : platform::Format("{0}_{1}", b, a);
}

int32_t ComboItemGroup::GetSortValue(GT type) {
  switch (type) {
    case GT::Rocket: return 3;
    case GT::Plane: return 6;
    case GT::Bomb: return 5;
    case GT::LightSphere: return 10;
    case GT::SuperLightSphere: return 20;
    default: return 0;
  }
}

Gemstone* ComboItemGroup::Gemstone1() const { return gemstone1_.get(); }
Gemstone* ComboItemGroup::Gemstone2() const { return gemstone2_.get(); }

int32_t ComboItemGroup::GetComboSortValue() const {
  return GetSortValue(TypeOf(gemstone1_)) * GetSortValue(TypeOf(gemstone2_));
}

bool ComboItemGroup::IsStoneType(GT type1, GT type2) const {
  const GT a = TypeOf(gemstone1_);
  const GT b = TypeOf(gemstone2_);
  // Since a missing piece counts as None, asking for Rocket and None also matches a rocket whose
  // partner is gone.
  return (a == type1 && b == type2) || (a == type2 && b == type1);
}

bool ComboItemGroup::ContainTiledId(int32_t tiledId) const {
  return (gemstone1_ && gemstone1_->tiledId() == tiledId) || (gemstone2_ && gemstone2_->tiledId() == tiledId);
}

bool ComboItemGroup::IsVertical() const {
  if (!gemstone1_ || !gemstone2_) return false;
  return std::abs(gemstone1_->RowIndex() - gemstone2_->RowIndex()) == 1;
}

}  // namespace Vantor
