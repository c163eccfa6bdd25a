/*
 * Passes calls straight to the one HintManager it creates and owns, which keeps all lists and
 * display state.
 */
#include "play/HintManagerAdapter.h"

#include "board/Gemstone.h"

namespace Vantor {

HintManagerAdapter::HintManagerAdapter(platform::SceneObject* hintItem)
    : hints_(std::make_unique<HintManager>(hintItem)) {}
HintManagerAdapter::~HintManagerAdapter() = default;

void HintManagerAdapter::ManualUpdate(bool checkMatchSwap) { hints_->ManualUpdate(checkMatchSwap); }
void HintManagerAdapter::EnableShouldShown() { hints_->EnableShouldShown(); }
void HintManagerAdapter::DisableShouldShown() { hints_->DisableShouldShown(); }
bool HintManagerAdapter::IsHintEnabled() const { return hints_->IsHintEnabled(); }
// Not a pure read despite the const: it may first build moves that a first-hint search left
// pending.
int32_t HintManagerAdapter::GetHintcount() const { return hints_->GetHintcount(); }
// Returns a copy, so a later search does not change the caller's list.
std::vector<GemstoneRef> HintManagerAdapter::getItems() const { return hints_->getItems(); }

bool HintManagerAdapter::getTriple(Gemstone* piece) {
  if (piece == nullptr) return false;
  return hints_->getTriple(platform::Ref<Gemstone>(piece));
}

// Ends the tick and hides the hint but keeps the manager alive, so its lists stay readable until
// destruction.
void HintManagerAdapter::Release() {
  hints_->StopTimer();
  hints_->DisableShouldShown();
}

}  // namespace Vantor
