/*
 * Shows the player's bag as rows of a recycled list and uses up items on a click. Open loads the
 * window and adds this component, Fill copies the bag into items_, and the list then draws from
 * items_ through the callbacks set in Attach. A click comes back through the slot to Use, which
 * changes the player data first and then brings items_ and the list into line with it. The index
 * of an entry in items_ is its row in the list, so the two must change together.
 */
#include "shell/ItemsWindow.h"

#include <algorithm>
#include <utility>

#include "online/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Bundle.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/WindowsUtils.h"
#include "ui/RecycleScrollList.h"
#include "ui/RecycleScrollSlide.h"

namespace Vantor {

namespace pf = platform;
using pf::Log;

namespace {

// The city's windows open only between levels, in the band above the main window.
constexpr int32_t kInCity = 1;
constexpr int32_t kCityLayer = 300;

struct KnownItem {
  int32_t id;
  const char* name;
  const char* icon;
};

// The items the city knows by sight: the three pre-level boosters and the coins.
constexpr KnownItem kKnownItems[] = {
    {1000001, "Rocket", "Assets/ArtRes/Gem/Texture/GemArt.spriteatlas[rocket_h]"},
    {1000002, "Bomb", "Assets/ArtRes/Gem/Texture/GemArt.spriteatlas[bomb]"},
    {1000003, "Light sphere", "Assets/ArtRes/Gem/Texture/GemArt.spriteatlas[light_sphere]"},
    {UserDataManager::GoldId, "Coins", "Assets/ArtRes/Gem/Texture/BlockerArt.spriteatlas[coin]"},
};

// Gives null for an id outside the table; NameOf and IconOf then supply their own stand-by values.
const KnownItem* Known(int32_t id) {
  for (const KnownItem& item : kKnownItems)
    if (item.id == id) return &item;
  return nullptr;
}

// The one reference to the open window, shared by Open, Current and OnDestroy, and made on first
// use.
pf::Ref<ItemsWindow>& Open_() {
  static pf::Ref<ItemsWindow> open;
  return open;
}

}  // namespace

// For example, 1000002 gives "Bomb", while 42, which is not in the table, gives "Item 42".
std::string ItemsWindow::NameOf(int32_t itemId) {
  const KnownItem* known = Known(itemId);
  return known != nullptr ? known->name : pf::Format("Item {0}", itemId);
}

std::string ItemsWindow::IconOf(int32_t itemId) {
  const KnownItem* known = Known(itemId);
  return known != nullptr ? known->icon : std::string();
}

void ItemsWindow::Open() {
  if (WindowsUtils::GetWindowByName(kName) != nullptr) return;
  WindowsUtils::ShowWindow(
      kAsset, pf::Bundle(), false,
      [](pf::ScriptWindow* window) {
        IUserDataService* player = PlayServices::Resolve<IUserDataService>();
        // A null window leaves everything as it was: no component is added and Current does not
        // change.
        if (window == nullptr) return;
        auto* items = window->sceneObject().AddComponent<ItemsWindow>();
        Open_() = pf::Ref<ItemsWindow>(items);
        if (player == nullptr) {
          Log::Error("items window: there is no player data; the bag shows empty");
          items->ShowEmpty();
          return;
        }
        items->Fill(*player);
      },
      kCityLayer, kInCity);
}

ItemsWindow* ItemsWindow::Current() { return Open_().get(); }

void ItemsWindow::OnDestroy() {
  // Clears the reference only if it still points to this window, so the end of an old window
  // cannot wipe out a newer one.
  if (Open_().get() == this) Open_() = pf::Ref<ItemsWindow>();
}

// Connects the list once; later calls return at the first line. When the list is not found, list_
// stays empty, so the next Fill tries again, and until then items_ is filled but no rows are
// drawn.
void ItemsWindow::Attach() {
  if (list_) return;
  pf::Transform* found = transform().Find(kListPath);
  RecycleScrollList* list = found != nullptr ? found->sceneObject().GetComponent<RecycleScrollList>() : nullptr;
  if (list == nullptr) {
    Log::Error(pf::Format("items window: {0} has no recycled list", kListPath));
    return;
  }
  list_ = pf::Ref<RecycleScrollList>(list);
  pf::Ref<ItemsWindow> self(this);
  // The callbacks test their reference to the window before using it, so a list that asks after
  // the window is gone gets a count of 0.
  list->SetNumberOfCellsFunc([self] { return self ? static_cast<int32_t>(self->items_.size()) : 0; });
  list->onRefreshCellView = [self](pf::RectTransform* cell, int32_t dataIndex, int32_t) {
    if (self) self->Draw(cell, dataIndex);
  };
  // A slot tells its click once, when it is made; the item it names is the one it shows at the time.
  list->onInitCell = [self](pf::RectTransform* cell) {
    if (cell == nullptr) return;
    if (auto* slot = cell->sceneObject().GetComponent<ItemObj>())
      slot->callBack = [self](int32_t itemId) {
        if (self) self->Use(itemId);
      };
  };
}

// Attach comes first so that the refresh below finds the callbacks in place. Lives and entries
// with a count of 0 or less are left out: a bag with 3 rockets and 0 bombs gives a single row.
void ItemsWindow::Fill(IUserDataService& player) {
  Attach();
  items_.clear();
  for (const auto& [id, count] : player.GetBagItems()) {
    if (id == UserDataManager::LifeConfigId || count <= 0) continue;
    auto data = std::make_shared<ItemobjData>();
    data->itemId = id;
    data->itemName = NameOf(id);
    data->curItemNum = count;
    data->itemPath = IconOf(id);
    items_.push_back(std::move(data));
  }
  if (list_) list_->Refresh(0.0f);
  ShowEmpty();
}

void ItemsWindow::Draw(pf::RectTransform* cell, int32_t dataIndex) {
  // Guards against a cell or index that does not match the current rows, such as one asked for
  // after items_ has shrunk.
  if (cell == nullptr || dataIndex < 0 || dataIndex >= static_cast<int32_t>(items_.size())) return;
  const std::shared_ptr<ItemobjData>& data = items_[static_cast<size_t>(dataIndex)];
  // The slot is handed the same shared data object that items_ holds, which is how a count changed
  // in Use reaches it without a redraw.
  if (auto* slot = cell->sceneObject().GetComponent<ItemObj>()) slot->SetItemObj(data);
  // A slot taken over from another item shows no icon of that one.
  if (pf::Transform* icon = cell->Find(kCellIconPath)) icon->sceneObject().SetActive(!data->itemPath.empty());
  if (pf::Transform* name = cell->Find(kCellNamePath))
    if (auto* label = name->sceneObject().GetComponent<pf::Text>()) label->set_text(data->itemName);
}

bool ItemsWindow::Use(int32_t itemId) {
  auto listed =
      std::find_if(items_.begin(), items_.end(), [itemId](const auto& data) { return data->itemId == itemId; });
  IUserDataService* player = PlayServices::Resolve<IUserDataService>();
  if (listed == items_.end() || player == nullptr) return false;
  // The player data decides: if it refuses to take one away, the row and its count stay untouched.
  if (!player->SubBagItem(itemId, 1, kUseEvent)) {
    Log::Warning(pf::Format("items window: no {0} left to use", NameOf(itemId)));
    return false;
  }
  // The count is read back from the player data, not worked out from the row's old count.
  const int32_t left = player->GetBagItemCount(itemId);
  Log::Info(pf::Format("items window: used one {0}, {1} left", NameOf(itemId), left));
  (*listed)->curItemNum = left;
  if (left > 0) {
    // The slot's count follows on its next frame.
    return true;
  }
  // The row is worked out before the erase, which makes the iterator invalid. With five items and
  // the third one used up, row is 2, and the former fourth item then sits at index 2.
  const auto row = static_cast<int32_t>(listed - items_.begin());
  items_.erase(listed);
  // Called after the erase, so the list's count callback already reports the shorter length while
  // the rows close up.
  if (list_) RecycleScrollSlide::RemoveRow(*list_, row);
  ShowEmpty();
  return true;
}

// Sets the empty text both ways, so it also disappears again when a later Fill finds items.
void ItemsWindow::ShowEmpty() {
  if (pf::Transform* empty = transform().Find(kEmptyPath)) empty->sceneObject().SetActive(items_.empty());
}

}  // namespace Vantor
