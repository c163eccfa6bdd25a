#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "specials/GemstoneDamageTarget.h"

namespace Vantor {

class Gemstone;

/// The damage target of a special item, on the item's own scene object: it makes one GemstoneDamageTarget when
/// it is created and forwards to it. The board target scanner gathers the components of the items in use that
/// still have something to lock.
///
/// The scene owns the component; keep a Ref, not the pointer.
class GemstoneDamageTargetComponent : public platform::Component {
 public:
  int32_t PriorityValue() const { return target_.PriorityValue(); }
  void set_PriorityValue(int32_t value) { target_.set_PriorityValue(value); }
  const std::set<int32_t>& GetTargetGemstones() const { return target_.GetTargetGemstones(); }
  void SetTargetCell(const std::vector<platform::Vector2Int>& cellList) { target_.SetTargetCell(cellList); }
  void SetTargetCell(platform::Vector2Int cell) { target_.SetTargetCell(cell); }
  void SetTargetRow(int32_t row) { target_.SetTargetRow(row); }
  void SetTargetColumn(int32_t column) { target_.SetTargetColumn(column); }
  void SetTargetRect(int32_t lbx, int32_t lby, int32_t width, int32_t height) {
    target_.SetTargetRect(lbx, lby, width, height);
  }
  void SetTargetGemstone(Gemstone* gemstone) { target_.SetTargetGemstone(gemstone); }
  bool ContainsGemstone(Gemstone* gemstone) const { return target_.ContainsGemstone(gemstone); }
  void ClearGemstoneTarget() { target_.ClearGemstoneTarget(); }
  bool ContainsPos(int32_t x, int32_t y) const { return target_.ContainsPos(x, y); }
  void SetCellHit(int32_t x, int32_t y) { target_.SetCellHit(x, y); }
  bool HasNotHitTarget() const { return target_.HasNotHitTarget(); }
  std::vector<platform::Vector2Int> GetNotHitTarget() const { return target_.GetNotHitTarget(); }

  /// Some listed cell is not hit yet, or some piece is aimed at.
  bool HasLockTarget() const { return target_.HasNotHitTarget() || !target_.GetTargetGemstones().empty(); }
  const GemstoneDamageTarget& Target() const { return target_; }

 private:
  GemstoneDamageTarget target_;
};

}  // namespace Vantor
