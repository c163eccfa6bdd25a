#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/Const.h"
#include "board/GemstoneRef.h"

namespace Vantor {

class Gemstone;

/// Two neighbouring special items as a value: a stable id, a sort weight and the queries by which hints,
/// the difficulty model and the automatic player rank and recognise pairs. The pieces are held weakly.
class ComboItemGroup {
 public:
  ComboItemGroup(Gemstone* gem1, Gemstone* gem2);

  static std::shared_ptr<ComboItemGroup> createGroup(Gemstone* gem1, Gemstone* gem2) {
    return std::make_shared<ComboItemGroup>(gem1, gem2);
  }
  /// "{smaller id}_{larger id}" (with equal ids gem2's first); empty when a piece is missing.
  static std::string GetGroupId(const Gemstone* gem1, const Gemstone* gem2);
  /// Rocket 3, bomb 5, plane 6, light sphere 10, super light sphere 20, anything else 0.
  static int32_t GetSortValue(Const::GemstoneType type);

  const std::string& groupId() const { return groupId_; }
  int32_t SortId() const { return sortId_; }
  /// The pieces, or null once destroyed (defined where Gemstone is complete).
  Gemstone* Gemstone1() const;
  Gemstone* Gemstone2() const;

  /// The product of the weights of the two pieces' current types.
  int32_t GetComboSortValue() const;
  bool IsStoneType(Const::GemstoneType type1, Const::GemstoneType type2) const;
  bool ContainTiledId(int32_t tiledId) const;
  /// Both pieces exist and stand one row apart.
  bool IsVertical() const;

 private:
  std::string groupId_;
  int32_t sortId_ = 0;
  GemstoneRef gemstone1_;
  GemstoneRef gemstone2_;
};

using ComboItemGroupPtr = std::shared_ptr<ComboItemGroup>;

}  // namespace Vantor
