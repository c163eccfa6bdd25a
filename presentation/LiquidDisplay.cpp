#include "presentation/LiquidDisplay.h"

#include <string>
#include <utility>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace {

// Per quarter, in drawing order: the offsets of A (vertical edge), B (horizontal edge) and AB (diagonal).
struct QuarterRoles {
  int32_t a[2], b[2], ab[2];
};
constexpr QuarterRoles kRoles[4] = {
    {{0, -1}, {1, 0}, {1, -1}},    // BR: below, right, below-right
    {{0, 1}, {1, 0}, {1, 1}},      // TR: above, right, above-right
    {{0, 1}, {-1, 0}, {-1, 1}},    // TL: above, left, above-left
    {{0, -1}, {-1, 0}, {-1, -1}},  // BL: below, left, below-left
};

void ShowOnly(platform::Transform* root, std::string_view parent, std::string_view name) {
  if (root == nullptr) return;
  platform::Transform* quarter = root->Find(std::string(parent));
  if (quarter == nullptr) return;
  for (int32_t i = 0; i < quarter->childCount(); ++i) {
    platform::Transform* child = quarter->GetChild(i);
    child->sceneObject().SetActive(!name.empty() && child->sceneObject().name() == name);
  }
}

}  // namespace

LiquidDisplay::LiquidDisplay(platform::Transform* root, NeighborFilter filter)
    : rootTransform(root), neighborFilter(std::move(filter)) {}

LiquidDisplay::LiquidDisplay(platform::Transform* root) : rootTransform(root) {}

Gemstone* LiquidDisplay::FilterNeighbor(CellGridInfo& cell) const {
  return neighborFilter ? neighborFilter(cell) : nullptr;
}

std::string_view LiquidDisplay::PieceFor(bool a, bool b, bool ab, bool support) {
  if (a && b && ab) return "fillL";
  if (a && b) return "outsideCorner";
  if (a && !ab) return "lineV";
  if (b && !ab) return "lineH";
  if (ab && support) return "connect";
  if (a || b || (support && ab)) return "";
  return "corner";
}

std::string_view LiquidDisplay::checkNeighborHoney(const Gemstone* A, const Gemstone* B, const Gemstone* AB) const {
  return PieceFor(A != nullptr, B != nullptr, AB != nullptr, supportConnect);
}

void LiquidDisplay::updateSelfNodes(std::string_view parent, std::string_view name) {
  ShowOnly(rootTransform.get(), parent, name);
}

void LiquidDisplay::UpdateShow(int32_t c, int32_t r) {
  auto at = [this, c, r](const int32_t(&offset)[2]) {
    return FilterNeighbor(CellGridManager::GetCellItem(c + offset[0], r + offset[1]));
  };
  for (size_t q = 0; q < kQuarters.size(); ++q) {
    const QuarterRoles& roles = kRoles[q];
    updateSelfNodes(kQuarters[q], checkNeighborHoney(at(roles.a), at(roles.b), at(roles.ab)));
  }
}

std::string_view ReducedJoinPiece(bool a, bool b, bool ab) {
  if (a && b && ab) return "fillL";
  if (a && b) return "outsideCorner";
  if (a) return "lineV";
  if (b) return "lineH";
  return "corner";
}

void DrawJoined(platform::Transform* root, int32_t c, int32_t r, const std::function<bool(int32_t, int32_t)>& like,
                const std::function<std::string_view(bool, bool, bool)>& rule) {
  for (size_t q = 0; q < LiquidDisplay::kQuarters.size(); ++q) {
    const QuarterRoles& roles = kRoles[q];
    const bool a = like(c + roles.a[0], r + roles.a[1]);
    const bool b = like(c + roles.b[0], r + roles.b[1]);
    const bool ab = like(c + roles.ab[0], r + roles.ab[1]);
    ShowOnly(root, LiquidDisplay::kQuarters[q], rule(a, b, ab));
  }
}

}  // namespace Vantor
