/*
 * Shows one item as an icon, a box, a count and a flag, and reports clicks with the item's id.
 * SetItemObj stores shared data and draws it at once; Update then compares the count with the last
 * one drawn and redraws when they differ. Clicks use whatever data is held at that moment.
 */
#include "ui/ItemObj.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/physics/Raycast.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

namespace pf = platform;

void ItemObj::Register() { pf::ComponentRegistry::Register<ItemObj>(kTypeName); }

void ItemObj::Serialize(pf::FieldSet& fields) {
  fields.Field("button", button);
  fields.Field("iconImg", iconImg);
  fields.Field("boxImg", boxImg);
  fields.Field("numTxt", numTxt);
  fields.Field("flagImg", flagImg);
}

std::string ItemObj::CountText(int32_t cur, int32_t need) {
  // (3, 0) gives "3", (0, 0) gives empty text, (5, 5) gives "5/5", and (2, 5) gives a coloured 2
  // followed by "/5".
  if (need <= 0) return cur > 0 ? std::to_string(cur) : std::string();
  std::string had = std::to_string(cur);
  if (cur < need) had = pf::Format("<color=#{0}>{1}</color>", kShortColour, had);
  return had + "/" + std::to_string(need);
}

void ItemObj::Start() {
  // A missing button is created together with a collider; an assigned one is used as it stands.
  if (!button) {
    button = pf::Ref<pf::Button>(sceneObject().AddComponent<pf::Button>());
    sceneObject().AddComponent<pf::BoxCollider>()->set_size({kColliderSize, kColliderSize, kColliderSize});
  }
  if (button)
    button->onClick().AddListener(pf::Listener<void()>(pf::ListenerKey(this, "ItemObj.click"), [this] {
      if (itemobjData) CallBack(itemobjData->itemId);
    }));
}

void ItemObj::CallBack(int32_t itemId) {
  if (callBack) callBack(itemId);
}

void ItemObj::SetItemObj(std::shared_ptr<ItemobjData> data) {
  if (data == nullptr) return;
  itemobjData = std::move(data);
  Render();
}

void ItemObj::Update() {
  // Only the current count is watched, so a changed need or path waits for the next redraw.
  if (itemobjData && itemobjData->curItemNum != currentNum) Render();
}

void ItemObj::Render() {
  // Needs data to be set; both callers ensure this.
  const ItemobjData& data = *itemobjData;
  currentNum = data.curItemNum;
  // An empty path leaves the previous picture in place.
  if (iconImg && !data.itemPath.empty()) InterfaceUtils::LoadImage(iconImg.get(), data.itemPath, false);
  if (boxImg && !data.itemBoxPath.empty()) InterfaceUtils::LoadImage(boxImg.get(), data.itemBoxPath, false);
  if (numTxt) {
    const std::string text = CountText(data.curItemNum, data.needItemNum);
    numTxt->sceneObject().SetActive(!text.empty());
    numTxt->set_text(text);
  }
  if (flagImg) flagImg->sceneObject().SetActive(FlagShown(data.curItemNum, data.needItemNum));
}

}  // namespace Vantor
