/*
 * Sends presses, moves and releases through the fixture and checks which object answers them.
 * Buttons from MakeButton append their name to clicks_, so that string shows both who was clicked
 * and in what order. PointerProbe does the same for the single pointer events, writing to a
 * journal owned by the test. The cases cover stacking between and within canvases, listeners, a
 * finger that slides off, switching the event system off and a listener that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "InterfaceTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"

namespace Vantor::platform {
namespace {

class EventSystemTest : public InterfaceTest {};

// Writes every pointer event it gets to a shared journal as "event name;".
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  // Not owned, and Note writes through it without a null check, so it has to be set before the
  // first pointer event arrives.
  std::string* journal = nullptr;
  void Note(const char* event) { *journal += std::string(event) + " " + sceneObject().name() + ";"; }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// Two canvases made one after the other, "Below" then "Above", each with a button at the same place.
struct OverlapCase {
  const char* name;
  // "Below" and "above" tell the order of creation, not who ends up on top: with orders 5 and 1
  // the first canvas wins.
  int32_t belowOrder, aboveOrder;
  bool aboveInteractable = true;
  bool aboveLetsThrough = false;  // a canvas group that does not block raycasts
  bool aboveWithoutRaycaster = false;
  const char* clicked;
};

const OverlapCase kOverlaps[] = {
    {"the later canvas draws on top at equal orders", 0, 0, true, false, false, "above;"},
    {"a higher sort order wins", 5, 1, true, false, false, "below;"},
    {"negative orders sort too", -3, -2, true, false, false, "above;"},
    {"a locked button on top still catches the press", 0, 0, false, false, false, ""},
    {"a group that lets the pointer through", 0, 0, true, true, false, "below;"},
    {"a canvas without a raycaster only shows", 0, 0, true, false, true, "below;"},
};

TEST_F(EventSystemTest, AClickGoesToTheTopMostCanvas) {
  for (const OverlapCase& c : kOverlaps) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so what the last row clicked has to go first.
    clicks_.clear();
    Canvas* below = MakeCanvas("BelowCanvas", c.belowOrder);
    Canvas* above = MakeCanvas("AboveCanvas", c.aboveOrder);
    MakeButton("below", *below, {300, 300});
    Button* top = MakeButton("above", *above, {320, 310});
    // A locked button still stops the press, so neither button is clicked and the expected text is
    // empty.
    top->set_interactable(c.aboveInteractable);
    if (c.aboveLetsThrough) above->sceneObject().AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
    if (c.aboveWithoutRaycaster) DestroyImmediate(above->GetComponent<GraphicRaycaster>());
    // Half way between the two button centres and inside both, so only the stacking rules decide
    // who gets it.
    Click({310, 305});
    EXPECT_EQ(clicks_, c.clicked);
    // Both canvases go before the next row, or their buttons would still be there to catch its
    // click.
    DestroyImmediate(&below->sceneObject());
    DestroyImmediate(&above->sceneObject());
  }
}

TEST_F(EventSystemTest, InOneCanvasTheLaterSiblingIsOnTop) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* first = MakeButton("first", *canvas, {300, 300});
  MakeButton("second", *canvas, {300, 300});
  Click({300, 300});
  // Sibling order decides, not age: moved to the end, the older button covers the newer one.
  first->transform().SetAsLastSibling();
  Click({300, 300});
  Click({700, 700});  // nothing there
  EXPECT_EQ(clicks_, "second;first;");
}

TEST_F(EventSystemTest, SettingTheListenerReplacesTheOthers) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* ok = MakeButton("ok", *canvas, {300, 300});
  // Added beside the listener MakeButton already attached. They run in the order they were added,
  // hence "ok;again;" for the first click.
  ok->onClick().AddListener(Listener<void()>(ListenerKey("again"), [this] { clicks_ += "again;"; }));
  Click({300, 300});
  ok->onClick().RemoveAllListeners();
  ok->onClick().AddListener(Listener<void()>(ListenerKey("only"), [this] { clicks_ += "only;"; }));
  Click({300, 300});
  EXPECT_EQ(clicks_, "ok;again;only;");
}

TEST_F(EventSystemTest, PointerEventsFollowTheFinger) {
  Canvas* canvas = MakeCanvas("Canvas");
  std::string journal;
  for (const char* name : {"A", "B"}) {
    RectTransform* rect = MakeRect(name, *canvas, name[0] == 'A' ? Vector2{200, 200} : Vector2{600, 200}, {100, 100});
    // The Image gives the pointer something to hit; the probe draws nothing itself.
    rect->sceneObject().AddComponent<Image>();
    rect->sceneObject().AddComponent<PointerProbe>()->journal = &journal;
  }
  canvas->sceneObject().AddComponent<PointerProbe>()->journal = &journal;  // the parent of both

  Click({200, 200});
  // Enter and exit reach the object first and then its parent. Exit comes even without a move,
  // because a lifted finger is no longer over anything.
  EXPECT_EQ(journal, "enter A;enter Canvas;down A;up A;click A;exit A;exit Canvas;");

  journal.clear();
  Press({200, 200});
  Move({600, 200});  // off A onto B: the canvas stays under the finger
  Release({600, 200});
  // The release goes to A, where the press began, though the finger is over B. No click follows,
  // since press and release were on different objects. The canvas is a parent of both, so the move
  // gives it neither exit nor enter.
  EXPECT_EQ(journal, "enter A;enter Canvas;down A;exit A;enter B;up A;exit B;exit Canvas;");
}

TEST_F(EventSystemTest, TheSwitchTurnsInterfaceInputOff) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeButton("ok", *canvas, {300, 300});
  EventSystem* events = EventSystem::current();
  ASSERT_NE(events, nullptr);

  events->set_enabled(false);
  Click({300, 300});
  EXPECT_EQ(clicks_, "");

  events->set_enabled(true);
  Press({300, 300});
  EXPECT_TRUE(events->IsPointerOverGameObject());
  // Switching back on must not revive the press, so the release below finds nothing to complete
  // and clicks nothing.
  events->set_enabled(false);  // mid-press: the press is dropped
  events->set_enabled(true);
  Release({300, 300});
  EXPECT_EQ(clicks_, "");
  EXPECT_FALSE(events->IsPointerOverGameObject());

  // A fresh press and release work again, so the dropped press leaves nothing behind.
  Click({300, 300});
  EXPECT_EQ(clicks_, "ok;");
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndInputGoesOn) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* bad = MakeButton("bad", *canvas, {300, 300});
  // Without its own listener this button cannot write to clicks_, which leaves "good;" as the
  // whole expected text.
  bad->onClick().RemoveAllListeners();
  bad->onClick().AddListener(Listener<void()>(ListenerKey("boom"), [] { throw std::runtime_error("boom"); }));
  MakeButton("good", *canvas, {700, 700});
  Click({300, 300});
  Click({700, 700});
  EXPECT_EQ(clicks_, "good;");
  EXPECT_TRUE(log_.Contains("boom"));
}

}  // namespace
}  // namespace Vantor::platform
