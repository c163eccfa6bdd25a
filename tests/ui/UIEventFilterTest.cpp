/*
 * Checks that a UIEventFilter hands on the pointer events whose bits are set in its passType and
 * drops the others. One three-level hierarchy serves all the cases: each sets a new mask, calls
 * the same six handlers in the same order and compares the journal kept by the listener at the
 * top. A last filter without a parent shows that there may be no receiver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "support/SceneFixture.h"
#include "ui/InputComponents.h"
#include "ui/UIEventFilter.h"

namespace Vantor {
namespace {

using platform::SceneObject;

class UIEventFilterTest : public platform::SceneTest {};

TEST_F(UIEventFilterTest, EventsOfItsTypeCodeGoOnToTheNearestParentThatTakesThem) {
  // List (takes every pointer event) > Row (takes none) > Cell (the filter).
  SceneObject* list = SceneObject::CreateWithRect("List");
  SceneObject* row = SceneObject::CreateWithRect("Row");
  row->transform().SetParent(&list->transform(), false);
  SceneObject* cell = SceneObject::CreateWithRect("Cell");
  cell->transform().SetParent(&row->transform(), false);
  auto* filter = cell->AddComponent<UIEventFilter>();
  EventTriggerListener* listener = EventTriggerListener::Get(list);
  std::vector<std::string> heard;
  auto record = [&heard](const char* what) {
    return [&heard, what](SceneObject* go, platform::PointerEventData*) {
      heard.push_back(go->name() + " " + what);
      return true;
    };
  };
  listener->onDown.AddListener(record("down"));
  listener->onUp.AddListener(record("up"));
  listener->onClick.AddListener(record("click"));
  listener->onBeginDrag.AddListener(record("begin"));
  listener->onDrag.AddListener(record("drag"));
  listener->onEndDrag.AddListener(record("end"));

  // The masks add up bits: 4 gives click, 8 begin, 16 drag and 32 end, which leaves 1 and 2 for
  // down and up. So 4 + 16 = 20 lets through two of the six calls and 63 all of them.
  struct Case {
    int32_t passType;
    std::vector<std::string> heard;
  } cases[] = {
      {0, {}},
      {4 + 16, {"List click", "List drag"}},  // clicks and drags
      {8 + 16 + 32, {"List begin", "List drag", "List end"}},
      {63, {"List down", "List up", "List click", "List begin", "List drag", "List end"}},
  };
  for (const Case& c : cases) {
    heard.clear();
    filter->passType = c.passType;
    platform::PointerEventData data;
    filter->OnPointerDown(data);
    filter->OnPointerUp(data);
    filter->OnPointerClick(data);
    filter->OnBeginDrag(data);
    filter->OnDrag(data);
    filter->OnEndDrag(data);
    EXPECT_EQ(heard, c.heard) << "type code " << c.passType;
  }

  // A filter with no parent has nowhere to pass to.
  auto* alone = SceneObject::CreateWithRect("Alone")->AddComponent<UIEventFilter>();
  alone->passType = 63;
  platform::PointerEventData data;
  alone->OnPointerClick(data);
  // The journal still holds the six entries of the mask 63 case, as it is not cleared after the
  // loop; a seventh would mean the lone filter had reached a listener.
  EXPECT_EQ(heard.size(), 6u);
}

}  // namespace
}  // namespace Vantor
