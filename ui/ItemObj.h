#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantor {

/// One item slot's record, filled by the scripts.
struct ItemobjData {
  int32_t itemId = 0;
  std::string itemName;
  int32_t curItemNum = 0;
  int32_t needItemNum = 0;
  std::string itemPath;
  std::string itemBoxPath;
  bool isFinish = false;
};

/// An item slot: its icon and box, the count, and a flag once enough is there. The count shows the number had
/// when nothing is needed (hidden at 0 or less), else "had/need" with "had" in red while short; the flag shows
/// exactly when something is needed and it is all there. Without a button at start it gets one and a 160-unit
/// box collider; a click tells `callBack` the item id. A change of the record's count shows the next frame.
class ItemObj : public platform::Component {
 public:
  static constexpr const char* kTypeName = "ItemObj";
  static void Register();
  static constexpr float kColliderSize = 160.0f;
  static constexpr const char* kShortColour = "FF0000";

  std::shared_ptr<ItemobjData> itemobjData;
  std::function<void(int32_t)> callBack;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> iconImg;
  platform::Ref<platform::Image> boxImg;
  platform::Ref<platform::Text> numTxt;
  platform::Ref<platform::Image> flagImg;
  int32_t currentNum = 0;

  /// Keeps the record and shows it; no record, nothing.
  void SetItemObj(std::shared_ptr<ItemobjData> data);
  void CallBack(int32_t itemId);

  /// The count label for a slot: "" when it is hidden.
  static std::string CountText(int32_t cur, int32_t need);
  static bool FlagShown(int32_t cur, int32_t need) { return need > 0 && cur >= need; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Render();
};

}  // namespace Vantor
