/*
 * Handles selectable buttons and the groups that keep one of them chosen. A click runs
 * SelectBtn::OnClick, which settles the button's own state and then tells its listeners; a group
 * is one of those, and in radio mode its OnButtonChanged updates the other buttons through
 * set_IsSelect. That setter notifies nobody, which keeps the group's answer from starting another
 * round. A group gathers its buttons in LoadButtons or is handed them through AddSeletBtnToGroup.
 */
#include "ui/SelectBtn.h"

#include <utility>

#include "platform/core/Listener.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

namespace pf = platform;

void SelectBtn::Register() { pf::ComponentRegistry::Register<SelectBtn>(kTypeName); }

void SelectBtn::Serialize(pf::FieldSet& fields) {
  fields.Field("selected", selected);
  fields.Field("noramls", noramls);
  fields.Field("curBtn", curBtn);
  fields.Field("isRadio", isRadio);
  fields.Field("isWork", isWork);
  fields.Field("curIndex", curIndex);
  bool start = isSelect_;
  fields.Field("isSelect", start);
  if (fields.reading()) isSelect_ = start;
}

void SelectBtn::Awake() {
  if (!curBtn) curBtn = pf::Ref<pf::Button>(sceneObject().GetComponent<pf::Button>());
  if (!curBtn) curBtn = pf::Ref<pf::Button>(sceneObject().GetComponentInChildren<pf::Button>(true));
  if (curBtn) {
    // Clearing first makes OnClick the sole listener at this point; any other listener meant to
    // stay on the button has to be added after Awake.
    curBtn->onClick().RemoveAllListeners();
    curBtn->onClick().AddListener(
        pf::Listener<void()>(pf::ListenerKey(this, "SelectBtn.OnClick"), [this] { OnClick(); }));
  }
  if (isSelect_) isSelect_ = false;
  ShowLook();
}

void SelectBtn::ShowLook() {
  if (selected) selected->SetActive(isSelect_);
  if (noramls) noramls->SetActive(!isSelect_);
}

void SelectBtn::set_IsSelect(bool on) {
  isSelect_ = on;
  ShowLook();
}

void SelectBtn::OnClick() {
  if (!isWork) return;
  isSelect_ = isRadio ? true : !isSelect_;
  ShowLook();
  // The listeners may add more; those first hear the next click.
  const std::vector<std::function<void(bool, int32_t)>> listeners = callBack_;
  // The state is read afresh for each listener, so one that calls set_IsSelect changes what the
  // later ones are told. The single click callback comes last and takes its arguments in the
  // opposite order.
  for (const auto& listener : listeners)
    if (listener) listener(isSelect_, curIndex);
  if (clickCallBack_) clickCallBack_(curIndex, isSelect_);
}

void SelectBtn::AddValueChangeListener(std::function<void(bool, int32_t)> listener) {
  if (listener) callBack_.push_back(std::move(listener));
}

void SelectBtn::SetValueChangeListener(std::function<void(bool, int32_t)> listener) {
  callBack_.clear();
  AddValueChangeListener(std::move(listener));
}

void SelectBtn::AddBtnListener(std::function<void(int32_t, bool)> listener) { clickCallBack_ = std::move(listener); }

// ---- the group ----

void SelectGroup::Register() { pf::ComponentRegistry::Register<SelectGroup>(kTypeName); }

void SelectGroup::Serialize(pf::FieldSet& fields) {
  fields.Field("isRadio", isRadio);
  fields.Field("hasSCListView", hasSCListView);
}

void SelectGroup::Start() {
  if (!hasSCListView) LoadButtons();
}

void SelectGroup::Update() {
  // Buttons that appear after Start are picked up on a later frame, and the search stops once one
  // is found. An array emptied by RemoveAll is filled again the same way.
  if (!hasSCListView && selectBtns_.empty()) LoadButtons();
}

void SelectGroup::LoadButtons() {
  selectBtns_.clear();
  mSelectDict_.clear();
  const std::vector<SelectBtn*> found = sceneObject().GetComponentsInChildren<SelectBtn>(true);
  for (size_t i = 0; i < found.size(); ++i) {
    SelectBtn* button = found[i];
    const auto index = static_cast<int32_t>(i);
    button->curIndex = index;
    button->AddValueChangeListener([this](bool isSelect, int32_t at) { OnButtonChanged(isSelect, at); });
    selectBtns_.emplace_back(button);
    mSelectDict_[index] = pf::Ref<SelectBtn>(button);
  }
  // Only the state and the look change here: no listener is called and selectIndex keeps its
  // value.
  if (!selectBtns_.empty() && selectBtns_.front()) selectBtns_.front()->set_IsSelect(true);
}

void SelectGroup::AddSeletBtnToGroup(int32_t index, SelectBtn* button) {
  // The first button for an index wins. This also keeps a list that renders the same index again
  // from adding the group's listener twice.
  if (button == nullptr || mSelectDict_.count(index) > 0) return;
  button->curIndex = index;
  button->AddValueChangeListener([this](bool isSelect, int32_t at) { OnButtonChanged(isSelect, at); });
  mSelectDict_[index] = pf::Ref<SelectBtn>(button);
}

void SelectGroup::OnButtonChanged(bool isSelect, int32_t index) {
  (void)isSelect;
  if (!isRadio) return;
  selectIndex = index;
  // List mode sets every button in the table: with 0, 1 and 2 known, a click on 2 turns 2 on and
  // the others off. Array mode below only turns others off and leaves the clicked one as OnClick
  // set it.
  if (hasSCListView) {
    for (auto& [at, button] : mSelectDict_)
      if (button) button->set_IsSelect(at == index);
    return;
  }
  for (const pf::Ref<SelectBtn>& button : selectBtns_)
    if (button && button->curIndex != index) button->set_IsSelect(false);
}

SelectBtn* SelectGroup::TryGetBtn(int32_t index) const {
  auto found = mSelectDict_.find(index);
  return found != mSelectDict_.end() ? found->second.get() : nullptr;
}

void SelectGroup::SelectItemByIndex(int32_t index) {
  SelectBtn* button = TryGetBtn(index);
  if (button == nullptr) return;
  button->set_IsSelect(true);
  button->OnClick();
}

void SelectGroup::SelectItemBySelBtn(SelectBtn* button) {
  if (button != nullptr) SelectItemByIndex(button->curIndex);
}

std::vector<SelectBtn*> SelectGroup::GetSelectBtns() const {
  std::vector<SelectBtn*> out;
  // Reads the array alone, which AddSeletBtnToGroup does not fill, so buttons handed in that way
  // are not reported.
  for (const pf::Ref<SelectBtn>& button : selectBtns_)
    if (button && button->IsSelect()) out.push_back(button.get());
  return out;
}

void SelectGroup::RemoveAll() { selectBtns_.clear(); }

void SelectGroup::ReloadList() { LoadButtons(); }

}  // namespace Vantor
