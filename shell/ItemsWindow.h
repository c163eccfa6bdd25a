#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "ui/ItemObj.h"
#include "ui/RecycleScrollList.h"

namespace Vantor {

class IUserDataService;

/// The player's bag in the city: a slot (ItemObj) for every item the player holds, lives aside (the city's
/// main window shows those), in the player data's order, on a recycled list. A click on a slot uses one of
/// the item through the player data service; when the last one goes, the slot leaves the list and the slots
/// below slide up into its place.
///
/// `Open` loads the window; this component is added to it once it shows and lives as long as the window.
class ItemsWindow : public platform::Component {
 public:
  static constexpr const char* kName = "ItemsWindow";
  static constexpr const char* kAsset = "Assets/ArtRes/UI/Prefab/ItemsWindow";
  static constexpr const char* kListPath = "Panel/List";
  static constexpr const char* kEmptyPath = "Panel/EmptyText";
  static constexpr const char* kCellNamePath = "Name";
  static constexpr const char* kCellIconPath = "Icon";
  /// The reason the player data records for an item used here.
  static constexpr const char* kUseEvent = "city_items";

  /// Opens the window over the city; nothing while it is open or loading, or during a level.
  static void Open();
  /// The open window's list, none when it is not open.
  static ItemsWindow* Current();

  /// The item's name and icon for its slot ("Item <id>" and no icon for an item the city does not know).
  static std::string NameOf(int32_t itemId);
  static std::string IconOf(int32_t itemId);

  /// Lists the player's items again.
  void Fill(IUserDataService& player);
  /// Uses one of the item; false (nothing changes) when the player has none or the item is not listed.
  bool Use(int32_t itemId);
  const std::vector<std::shared_ptr<ItemobjData>>& items() const { return items_; }
  RecycleScrollList* list() const { return list_.get(); }

 protected:
  void OnDestroy() override;

 private:
  void Attach();
  void Draw(platform::RectTransform* cell, int32_t dataIndex);
  void ShowEmpty();

  platform::Ref<RecycleScrollList> list_;
  std::vector<std::shared_ptr<ItemobjData>> items_;
};

}  // namespace Vantor
