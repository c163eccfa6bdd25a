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

GemBoardServices::~GemBoardServices() { Uninstall(); }

void GemBoardServices::Install() {
  BoardServices::SetGemManager(this);
  BoardServices::SetGemController(this);
  BoardServices::SetHintSearch(this);
  BoardServices::SetGuide(this);
  installed_ = true;
}

void GemBoardServices::Uninstall() {
  if (!installed_) return;
  installed_ = false;
  // Only take out what is still ours: a newer level controller may have installed its own since.
  if (&BoardServices::GemManager() == static_cast<IGemManagerServices*>(this)) BoardServices::SetGemManager(nullptr);
  if (&BoardServices::GemController() == static_cast<IGemControllerServices*>(this))
    BoardServices::SetGemController(nullptr);
  if (BoardServices::HintSearch() == static_cast<IHintSearch*>(this)) BoardServices::SetHintSearch(nullptr);
  if (&BoardServices::Guide() == static_cast<IGuideServices*>(this)) BoardServices::SetGuide(nullptr);
}

float GemBoardServices::GameRunTime() { return owner_->newGameRunTime(); }
bool GemBoardServices::IsDelayGemstone(int32_t instanceId) { return owner_->IsDelayGemstone(instanceId); }
void GemBoardServices::RemoveDelayDisposeStone(const platform::Ref<Gemstone>& gemstone) {
  owner_->RemoveDelayDisposeStone(gemstone.get());
}
void GemBoardServices::hitCellItem(const platform::Ref<Gemstone>& item) { owner_->RemoverCellItem(item.get()); }
void GemBoardServices::CheckBoardMatches(Const::GemstoneType type) { owner_->CheckBoardMatches(type); }
TimeTaskManager* GemBoardServices::timeTaskManager() { return owner_->TimeTaskMgr(); }
void GemBoardServices::WaitTime(float time, std::function<void()> callback) {
  owner_->WaitTime(time, std::move(callback));
}

int32_t GemBoardServices::moveNum() { return owner_->MoveNum(); }
void GemBoardServices::SetDelayDisposeStone(const platform::Ref<Gemstone>& gemstone, bool removeFromGrid,
                                            float maxDelayTime) {
  // The time limit of a delayed piece comes with the match removal rules.
  (void)maxDelayTime;
  Gemstone* piece = gemstone.get();
  if (piece == nullptr) return;
  if (removeFromGrid) CellGridManager::RemoverGemstone(piece);
  owner_->AddDelayDisposeStone(piece);
}
void GemBoardServices::AutoUseItem(const platform::Ref<Gemstone>& item) { owner_->AutoUseItem(item.get()); }

bool GemBoardServices::removeUsingGemstone(const platform::Ref<Gemstone>& stone) {
  GemController* controller = owner_->gemController();
  return controller != nullptr && controller->removeUsingGemstone(stone.get());
}
bool GemBoardServices::hasUsingItem(const std::function<bool(const platform::Ref<Gemstone>&)>& filter) {
  GemController* controller = owner_->gemController();
  if (controller == nullptr || !filter) return false;
  return controller->hasUsingItem([&filter](Gemstone* gem) { return filter(platform::Ref<Gemstone>(gem)); });
}
bool GemBoardServices::IsHasItemLock() {
  GemController* controller = owner_->gemController();
  return controller != nullptr && controller->IsHasItemLock();
}

bool GemBoardServices::IsSelectable(const platform::Ref<Gemstone>& gemstone) {
  GemController* controller = owner_->gemController();
  return controller != nullptr ? controller->IsSelectable(gemstone.get())
                               : IGemControllerServices::IsSelectable(gemstone);
}

bool GemBoardServices::GetIsHasGuide() {
  IGuideService* guide = PlayServices::Resolve<IGuideService>();
  return guide != nullptr && guide->GetIsHasGuide();
}
void GemBoardServices::GamePostEventToGuid(const std::string& eventName, const std::string& a, const std::string& b,
                                           const std::string& c) {
  if (IGuideService* guide = PlayServices::Resolve<IGuideService>()) guide->GamePostEventToGuid(eventName, a, b, c);
}

bool GemBoardServices::getTriple(const platform::Ref<Gemstone>& piece) {
  IHintManager* hints = owner_->hintManager();
  return hints != nullptr && hints->getTriple(piece.get());
}

}  // namespace Vantor
