/*
 * Routes the board's calls to whichever services are installed, reading the pointer anew on each
 * access and falling back to a shared quiet object while it is null. The hint search has no quiet
 * object, so its callers must check for null. The interface defaults that need the grid or the
 * time tasks are defined here too.
 */
#include "board/BoardServices.h"

#include <utility>

#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/TimeTaskManager.h"

namespace Vantor {

namespace {
IGemManagerServices gQuietGemManager;
IGemControllerServices gQuietGemController;
IGemManagerServices* gGemManager = nullptr;
IGemControllerServices* gGemController = nullptr;
IHintSearch* gHintSearch = nullptr;
IGuideServices gQuietGuide;
IGameServices gQuietGame;
IBoardResources gQuietResources;
IGuideServices* gGuide = nullptr;
IGameServices* gGame = nullptr;
IBoardResources* gResources = nullptr;
}  // namespace

// Reads the static grid, so even the quiet default gives a real answer about the cell.
bool IGemManagerServices::FindBlockOperaInGrid(int32_t column, int32_t row) {
  return CellGridManager::isBlockOperaCell(column, row);
}

// Without time tasks the callback is dropped and never runs, neither at once nor later. Because
// timeTaskManager() is virtual, an implementation that overrides only that gets a working delay.
void IGemManagerServices::WaitTime(float time, std::function<void()> callback) {
  if (TimeTaskManager* tasks = timeTaskManager())
    tasks->WaitTime(BoardTexts::GemManagerTaskKey, time, std::move(callback));
}

bool IGemControllerServices::IsSelectable(const platform::Ref<Gemstone>& gemstone) {
  Gemstone* piece = gemstone.get();
  if (piece == nullptr) return false;
  CellGridInfo* cell = CellGridManager::GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
  return cell != nullptr && cell->IsGemstoneSelectable(piece);
}

// A reference kept across SetGemManager still points at the earlier service, so fetch it again for
// each use.
IGemManagerServices& BoardServices::GemManager() { return gGemManager ? *gGemManager : gQuietGemManager; }
IGemControllerServices& BoardServices::GemController() {
  return gGemController ? *gGemController : gQuietGemController;
}
IHintSearch* BoardServices::HintSearch() { return gHintSearch; }
void BoardServices::SetGemManager(IGemManagerServices* services) { gGemManager = services; }
void BoardServices::SetGemController(IGemControllerServices* services) { gGemController = services; }
void BoardServices::SetHintSearch(IHintSearch* search) { gHintSearch = search; }
IGuideServices& BoardServices::Guide() { return gGuide ? *gGuide : gQuietGuide; }
IGameServices& BoardServices::Game() { return gGame ? *gGame : gQuietGame; }
IBoardResources& BoardServices::Resources() { return gResources ? *gResources : gQuietResources; }
void BoardServices::SetGuide(IGuideServices* services) { gGuide = services; }
void BoardServices::SetGame(IGameServices* services) { gGame = services; }
void BoardServices::SetResources(IBoardResources* resources) { gResources = resources; }

}  // namespace Vantor
