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
}  // namespace

bool IGemManagerServices::FindBlockOperaInGrid(int32_t column, int32_t row) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return true;
  for (Gemstone* piece : cell->GetAllGemstone()) {
    if (piece->gemstoneType() == Const::GemstoneType::WizardLock) return true;
    if (piece->gemstoneType() == Const::GemstoneType::CameraLock && piece->damageTarget()) return true;
  }
  return false;
}

void IGemManagerServices::WaitTime(float time, std::function<void()> callback) {
  if (TimeTaskManager* tasks = timeTaskManager())
    tasks->WaitTime(std::string(BoardTexts::GemManagerTaskKey), time, std::move(callback));
}

IGemManagerServices& BoardServices::GemManager() { return gGemManager ? *gGemManager : gQuietGemManager; }
IGemControllerServices& BoardServices::GemController() {
  return gGemController ? *gGemController : gQuietGemController;
}
IHintSearch* BoardServices::HintSearch() { return gHintSearch; }
void BoardServices::SetGemManager(IGemManagerServices* services) { gGemManager = services; }
void BoardServices::SetGemController(IGemControllerServices* services) { gGemController = services; }
void BoardServices::SetHintSearch(IHintSearch* search) { gHintSearch = search; }

}  // namespace Vantor
