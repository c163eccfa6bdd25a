/*
 * Hands requests made through the four BoardServices slots on to the code that carries them out:
 * board and level calls to owner_, item-use calls to the GemController it returns, guide calls to
 * the registered IGuideService and the triple test to the hint manager. Install puts this one
 * object in all four slots, and Uninstall, which the destructor also runs, takes it out again. The
 * controller, guide and hint manager are looked up on each call and may be absent, which gives a
 * default answer; owner_ is used without a null test and must outlive the calls.
 */
#include "play/GemBoardServices.h"

#include <utility>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGuideService.h"
#include "play/IHintManager.h"
#include "play/PlayServices.h"

namespace Vantor {

// Without this the slots could go on pointing at a destroyed object.
GemBoardServices::~GemBoardServices() { Uninstall(); }

void GemBoardServices::Install() {
  BoardServices::SetGemManager(this);
  BoardServices::SetGemController(this);
  BoardServices::SetHintSearch(this);
  BoardServices::SetGuide(this);
  installed_ = true;
}

void GemBoardServices::Uninstall() {
  // A second call, or one with no Install before it, ends here, so the destructor may follow an
  // explicit Uninstall.
  if (!installed_) return;
  installed_ = false;
  // Only take out what is still ours: a newer level controller may have installed its own since.
  if (&BoardServices::GemManager() == static_cast<IGemManagerServices*>(this)) BoardServices::SetGemManager(nullptr);
  // Each interface is a separate base with its own address inside the object, so this is cast to
  // the slot's type before the two are compared.
  if (&BoardServices::GemController() == static_cast<IGemControllerServices*>(this))
    BoardServices::SetGemController(nullptr);
  if (BoardServices::HintSearch() == static_cast<IHintSearch*>(this)) BoardServices::SetHintSearch(nullptr);
  if (&BoardServices::Guide() == static_cast<IGuideServices*>(this)) BoardServices::SetGuide(nullptr);
}

float GemBoardServices::GameRunTime() { return owner_->newGameRunTime(); }
bool GemBoardServices::IsDelayGemstone(int32_t instanceId) { return owner_->IsDelayGemstone(instanceId); }
void GemBoardServices::RemoveDelayDisposeStone(const platform::Ref<Gemstone>& gemstone) {
  // A piece ends twice through here (its kill, then its destroy), mostly with no delayed disposal waiting.
  if (owner_->hasDelayDisposeStones()) owner_->RemoveDelayDisposeStone(gemstone.get());
}
// One call does both steps, first the hit and then the removal, so a caller need not ask for the
// removal itself.
void GemBoardServices::hitCellItem(const platform::Ref<Gemstone>& item) {
  owner_->hitCellItem(item.get());
  owner_->RemoverCellItem(item.get());
}
void GemBoardServices::CheckBoardMatches(Const::GemstoneType type) { owner_->CheckBoardMatches(type); }
TimeTaskManager* GemBoardServices::timeTaskManager() { return owner_->TimeTaskMgr(); }
void GemBoardServices::WaitTime(float time, std::function<void()> callback) {
  owner_->WaitTime(time, std::move(callback));
}

int32_t GemBoardServices::moveNum() { return owner_->MoveNum(); }
void GemBoardServices::SetDelayDisposeStone(const platform::Ref<Gemstone>& gemstone, bool removeFromGrid,
                                            float maxDelayTime) {
  owner_->SetDelayDisposeStone(gemstone.get(), removeFromGrid, maxDelayTime);
}
void GemBoardServices::AutoUseItem(const platform::Ref<Gemstone>& item) { owner_->AutoUseItem(item.get()); }

// An empty reference is ignored here, whereas DoSwap and AutoUseItem pass the null pointer on to
// owner_.
void GemBoardServices::SelectGemstone(const platform::Ref<Gemstone>& item) {
  if (Gemstone* piece = item.get()) owner_->SelectGemstone(piece);
}

bool GemBoardServices::useSkill(const platform::Ref<Gemstone>& item) {
  Gemstone* piece = item.get();
  return piece != nullptr && owner_->useSkill(piece);
}

bool GemBoardServices::CheckMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItem,
                                    Const::GemstoneType gemstoneType) {
  return owner_->CheckMatches(center, radius, excludeFallingItem, gemstoneType);
}
bool GemBoardServices::FindBlockOperaInGrid(int32_t column, int32_t row) {
  return owner_->FindBlockOperaInGrid(column, row);
}
void GemBoardServices::DoSwap(const platform::Ref<Gemstone>& gem1, int32_t swapColumnIndex, int32_t swapRowIndex) {
  owner_->DoSwap(gem1.get(), swapColumnIndex, swapRowIndex);
}
bool GemBoardServices::IsSwipeBlock(const platform::Ref<Gemstone>& gemstone, int32_t toX, int32_t toY) {
  return owner_->IsSwipeBlock(gemstone.get(), toX, toY);
}
bool GemBoardServices::IsSwipeBlock(int32_t columnIndex, int32_t rowIndex) {
  return owner_->IsSwipeBlock(columnIndex, rowIndex);
}
void GemBoardServices::GetCheckMatches(const platform::Ref<Gemstone>& gem, int32_t radius) {
  owner_->GetCheckMatches(gem.get(), radius);
}
bool GemBoardServices::RemoveSelectGemstone(platform::Vector2Int gemPos, const DamageParams& damageParams) {
  return owner_->RemoveSelectGemstone(gemPos, damageParams);
}
bool GemBoardServices::RemoveSelectGemstone(const platform::Ref<Gemstone>& gem, const DamageParams& damageParams) {
  return owner_->RemoveSelectGemstone(gem.get(), damageParams);
}

bool GemBoardServices::removeUsingGemstone(const platform::Ref<Gemstone>& stone) {
  GemController* controller = owner_->gemController();
  // As the delayed disposals: asked twice a piece, mostly with no item in use.
  return controller != nullptr && controller->hasUsingGemstone() && controller->removeUsingGemstone(stone.get());
}
bool GemBoardServices::hasUsingItem(const std::function<bool(const platform::Ref<Gemstone>&)>& filter) {
  GemController* controller = owner_->gemController();
  // Calling an empty std::function would throw, so a missing filter answers false. The lambda
  // below holds the filter by reference and is valid only during this call.
  if (controller == nullptr || !filter) return false;
  return controller->hasUsingItem([&filter](Gemstone* gem) { return filter(platform::Ref<Gemstone>(gem)); });
}
bool GemBoardServices::IsHasItemLock() {
  GemController* controller = owner_->gemController();
  return controller != nullptr && controller->IsHasItemLock();
}

bool GemBoardServices::IsSelectable(const platform::Ref<Gemstone>& gemstone) {
  GemController* controller = owner_->gemController();
  // With no controller the interface's own default decides, unlike the item-use queries above,
  // which answer false.
  return controller != nullptr ? controller->IsSelectable(gemstone.get())
                               : IGemControllerServices::IsSelectable(gemstone);
}

bool GemBoardServices::GetIsHasGuide() {
  // Resolved anew on each call and not stored, so this object keeps no guide pointer that could go
  // stale.
  IGuideService* guide = PlayServices::Resolve<IGuideService>();
  return guide != nullptr && guide->GetIsHasGuide();
}
OperationType GemBoardServices::GetOperationType() {
  IGuideService* guide = PlayServices::Resolve<IGuideService>();
  return guide != nullptr ? guide->GetOperationType() : OperationType::AllOp;
}
void GemBoardServices::GamePostEventToGuid(const std::string& eventName, const std::string& a, const std::string& b,
                                           const std::string& c) {
  // With no guide registered the event is dropped and the caller gets no sign of it.
  if (IGuideService* guide = PlayServices::Resolve<IGuideService>()) guide->GamePostEventToGuid(eventName, a, b, c);
}

bool GemBoardServices::getTriple(const platform::Ref<Gemstone>& piece) {
  IHintManager* hints = owner_->hintManager();
  // false covers two cases a caller cannot tell apart: no hint manager, or a hint manager that
  // found no triple for the piece.
  return hints != nullptr && hints->getTriple(piece.get());
}

}  // namespace Vantor
