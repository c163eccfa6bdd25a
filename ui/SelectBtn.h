#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Vantor {

class SelectGroup;

/// A button that is selected or not: `selected` shows while it is, `noramls` while it is not. A radio button
/// (`isRadio`) stays selected when clicked again; a toggle flips. A click (ignored unless `isWork`) changes
/// the look and then tells `callBack(isSelect, curIndex)` and `clickCallBack(curIndex, isSelect)`. Setting
/// IsSelect changes only the look. At creation its button (the one given, its own, or the first among its
/// children) loses its other click listeners, and a button that starts selected is reset to unselected.
class SelectBtn : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SelectBtn";
  static void Register();

  platform::Ref<platform::SceneObject> selected;
  platform::Ref<platform::SceneObject> noramls;
  platform::Ref<platform::Button> curBtn;
  bool isRadio = true;
  bool isWork = true;
  int32_t curIndex = -1;

  bool IsSelect() const { return isSelect_; }
  void set_IsSelect(bool on);

  void AddValueChangeListener(std::function<void(bool, int32_t)> listener);
  void SetValueChangeListener(std::function<void(bool, int32_t)> listener);
  void AddBtnListener(std::function<void(int32_t, bool)> listener);
  /// Kept for the scripts that call it; it changes nothing.
  void SetSelectBtnStatus(bool) {}

  /// What a click does.
  void OnClick();

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;

 private:
  void ShowLook();

  bool isSelect_ = false;
  std::vector<std::function<void(bool, int32_t)>> callBack_;
  std::function<void(int32_t, bool)> clickCallBack_;
};

/// A group of select buttons among its children (array mode) or handed in by a list (list mode, `hasSCListView`).
/// In array mode the buttons are gathered at start, and each frame while there are none: each gets its index,
/// the group's listener and a place in the index table, and the first shows selected. For a radio group a click
/// records the index and leaves only that button selected.
class SelectGroup : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SelectGroup";
  static void Register();

  bool isRadio = true;
  bool hasSCListView = false;
  int32_t selectIndex = 0;

  /// A button a list rendered for `index`; ignored when the index is known.
  void AddSeletBtnToGroup(int32_t index, SelectBtn* button);
  /// Selects the button of `index` and runs its click; an unknown index changes nothing.
  void SelectItemByIndex(int32_t index);
  void SelectItemBySelBtn(SelectBtn* button);
  SelectBtn* TryGetBtn(int32_t index) const;
  /// The selected buttons of the array.
  std::vector<SelectBtn*> GetSelectBtns() const;
  void RemoveAll();
  void ReloadList();

  const std::vector<platform::Ref<SelectBtn>>& selectBtns() const { return selectBtns_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void LoadButtons();
  void OnButtonChanged(bool isSelect, int32_t index);

  std::vector<platform::Ref<SelectBtn>> selectBtns_;
  std::map<int32_t, platform::Ref<SelectBtn>> mSelectDict_;
};

}  // namespace Vantor
