/*
 * Keeps a piece's collect list and breaks the piece once the list is full. SetTarget builds the
 * list, AddCollectCount fills it, and both the serial check and IsTarget go by GetCurrentTarget.
 * An entry that fills starts the cool-down in _colorCD, and nothing more is taken until
 * OnUpdateFrame has run it down.
 */
#include "components/CollectTargetComponent.h"

#include <algorithm>

#include "board/GemstoneConfig.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "platform/core/Ref.h"

namespace Vantor {

// A type already listed has its count raised: 3 and then 2 make one entry wanting 5. Appending can
// move the list in memory, so a pointer from GetCurrentTarget must not be kept across this call.
void CollectTargetComponent::SetTarget(Const::GemstoneType gemstoneType, int32_t count) {
  for (CollectTarget& entry : _collectTargetList)
    if (entry.Type == gemstoneType) {
      entry.TargetCount += count;
      return;
    }
  _collectTargetList.push_back({static_cast<int32_t>(_collectTargetList.size()), gemstoneType, count, 0});
}

const CollectTarget* CollectTargetComponent::GetCurrentTarget() const {
  if (_collectTargetList.empty()) return nullptr;
  for (const CollectTarget& entry : _collectTargetList)
    if (entry.CurrentCount < entry.TargetCount) return &entry;
  return &_collectTargetList.back();
}

bool CollectTargetComponent::AddCollectCount(Const::GemstoneType gemstoneType, int32_t count) {
  if (_collectTargetList.empty() || _colorCD > 0.0f) return false;
  const CollectTarget* current = GetCurrentTarget();
  if (current == nullptr) return false;
  if (_collectType == CollectType::Serial && current->Type != gemstoneType) return false;
  const auto entry = std::find_if(_collectTargetList.begin(), _collectTargetList.end(),
                                  [gemstoneType](const CollectTarget& e) { return e.Type == gemstoneType; });
  if (entry == _collectTargetList.end()) return false;
  // Surplus is dropped: 4 of 5 plus 3 stays at 5, and the call still returns true.
  entry->CurrentCount = std::min(entry->CurrentCount + count, entry->TargetCount);
  if (entry->CurrentCount >= entry->TargetCount && changeColorCD > 0.0f) _colorCD = changeColorCD;
  // A negative changeDisposeDelay turns the automatic dispose off.
  if (IsFinishAll() && changeDisposeDelay >= 0.0f) DisposePiece();
  return true;
}

void CollectTargetComponent::DisposePiece() {
  GemstoneEntity* piece = gemstoneEntity;
  if (piece == nullptr) return;
  if (!piece->gemstoneConfig().ShowDisplay) {
    if (!piece->DataModel().IsState(GemstoneState::Disposed)) piece->DataModel().ChangeDispose();
    return;
  }
  const platform::Ref<GemstoneEntity> ref(piece);
  // The piece can be destroyed or disposed during the wait, so the callback checks for both again.
  piece->WaitTime(changeDisposeDelay, [ref] {
    GemstoneEntity* p = ref.get();
    if (p != nullptr && !p->isDestroy && !p->DataModel().IsState(GemstoneState::Disposed)) p->DataModel().ChangeDispose();
  });
}

bool CollectTargetComponent::IsFinishAll() const {
  for (const CollectTarget& entry : _collectTargetList)
    if (entry.CurrentCount < entry.TargetCount) return false;
  return true;
}

float CollectTargetComponent::GetTotalPercent() const {
  int32_t current = 0;
  int32_t target = 0;
  for (const CollectTarget& entry : _collectTargetList) {
    current += entry.CurrentCount;
    target += entry.TargetCount;
  }
  // Entries at 3 of 4 and 1 of 4 give 4 / 8 = 0.5.
  return target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f;
}

bool CollectTargetComponent::IsTarget(Const::GemstoneType gemstoneType) const {
  // GetCurrentTarget falls back to the last entry when all are full, so the finished case is ruled
  // out first.
  if (_collectTargetList.empty() || IsFinishAll()) return false;
  const CollectTarget* current = GetCurrentTarget();
  return current != nullptr && current->Type == gemstoneType;
}

void CollectTargetComponent::OnUpdateFrame(float deltaTime) {
  if (_colorCD > 0.0f) _colorCD -= deltaTime;
}

}  // namespace Vantor
