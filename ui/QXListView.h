#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "ui/SelectBtn.h"
#include "ui/UIInfiniteTable.h"

namespace Vantor {

/// Fills a container with copies of a cell template and lets its owner draw each cell: the renderer gets the
/// cell's index and object, the click delegate the index and object of a clicked cell, the animation handler the
/// cells that slide into a removed cell's place. Cells are made, reused, inserted and removed here; a removed
/// cell is hidden, never destroyed. In reverse mode each rendered cell moves to the front, so the container
/// shows the data backwards; in radio mode each cell's select button joins `selectGroup` and index 0 is chosen
/// after a full render. With `animationMode` every cell sits in its own "CellParent", so a removal can let the
/// parents close the gap while the cells stay where they were on screen for the handler to animate.
class QXListView : public platform::Component {
 public:
  static constexpr const char* kTypeName = "QXListView";
  static constexpr const char* kCellParent = "CellParent";
  static constexpr int32_t AnimationShow = 1;
  static constexpr int32_t AnimationHide = 2;
  static void Register();

  using Renderer = std::function<void(int32_t index, platform::SceneObject* cell)>;
  using Delegate = std::function<void(int32_t index, platform::SceneObject* cell)>;
  using AnimationEvent = std::function<void(int32_t type, int32_t index, platform::Transform* cell)>;

  bool useContentMode = true;
  platform::Ref<platform::SceneObject> parentGo;
  platform::Ref<platform::SceneObject> cellGoTemp;
  bool isRevers = false;
  platform::Ref<SelectGroup> selectGroup;
  bool isRadiosList = false;
  bool animationMode = false;
  bool createBlankItemParent = false;
  /// Infinite mode: the table lays out and recycles the cells; the view draws each placement.
  bool isInfinite = false;
  platform::Ref<UIInfiniteTable> mInfinite;

  int32_t Num() const { return num_; }
  /// Also the infinite table's data count, when there is one.
  void set_Num(int32_t num);
  /// Infinite radio mode: `index` alone becomes selected, and every other known button shows unselected.
  void OnBtnsValueChanges(bool isChange, int32_t index);
  bool IsSelectedInInfinite(int32_t index) const;

  void SetRenderer(Renderer renderer, bool revers);
  void SetDelegate(Delegate delegate) { luaDelegate_ = std::move(delegate); }
  void SetAnimationEvent(AnimationEvent handler) { luaAnimationEvent_ = std::move(handler); }
  /// The cell clicked after each full render; a negative index keeps the one set before.
  void SetTargetClickIndex(int32_t index);
  int32_t targetClickIndex() const { return firstClickIndex_; }

  platform::SceneObject* GetCell(int32_t index) const;
  const std::vector<platform::Ref<platform::SceneObject>>& cells() const { return cellList_; }

  /// A new cell at `index`, drawn at once; one more data item.
  void InsertAt(int32_t index);
  /// Takes the cell out with the slide; an index outside the cells changes nothing.
  void RemoveAt(int32_t index);
  /// Takes the cell out without animation and without changing the count.
  void Remove(int32_t index);
  void RemoveAll();
  void Reload(std::function<void()> callBack);
  void UpdateRender(std::function<void()> callBack);
  /// The stored renderer over every cell, in order.
  void Foreach();
  platform::SceneObject* RenderItem(int32_t index);
  void AddItemRender(Renderer renderer);
  void ForceRebuildLayoutImmediate();
  /// With a horizontal layout group on the view: equal gaps, the outer ones too.
  void SetChildrenUniform();
  void OnClick(platform::SceneObject* cell, int32_t index);

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::SceneObject* CreateNewItem();
  void AddCellItem(int32_t index, platform::SceneObject* cell);
  void ClickFirstCell();
  platform::Transform* Container() const;
  /// The cell an entry of the list stands for: the entry, or its only child when it is a "CellParent".
  platform::SceneObject* CellOf(platform::SceneObject* entry) const;

  int32_t num_ = 0;
  Renderer luaRenderer_;
  Delegate luaDelegate_;
  AnimationEvent luaAnimationEvent_;
  std::function<void()> renderFinishCallBack_;
  std::vector<platform::Ref<platform::SceneObject>> cellList_;
  int32_t firstClickIndex_ = -1;
  std::vector<platform::Ref<platform::SceneObject>> mListItem_;
  std::vector<platform::Ref<SelectBtn>> mSelectBtn_;
  std::map<int32_t, bool> infiSelect_;
};

}  // namespace Vantor
