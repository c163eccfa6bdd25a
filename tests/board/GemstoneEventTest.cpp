/*
 * Pins down the event names and the bus that carries them between a piece's listeners. The first
 * listener added under a name fixes which argument types that name accepts; later listeners and
 * raises of other types are dropped without an error. Listeners run in the order they were added
 * and are removed by equality rather than by handle. A raise works on the list as it was when it
 * began, so callbacks may add, remove or even destroy the bus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneEvent.h"
#include "board/GemstoneEventType.h"

namespace Vantor {
namespace {

using platform::Listener;

TEST(GemstoneEventTypeTest, NamesTravelUnderTheirStoredText) {
  struct Row {
    // Despite its name, this holds the value of the constant, which is the stored text; the
    // constant's own name is found in the entry's field.
    std::string_view field;
    std::string_view text;
    size_t index;
  };
  const std::vector<Row> rows = {
      {GemstoneEventType::BoardInit, "BoardInit", 0},
      {GemstoneEventType::LifeChange, "LifeChange", 3},
      {GemstoneEventType::SwipeStart, "DragStart", 11},
      {GemstoneEventType::ItemSpeicalCollect, "ItemSpeicalCollect", 28},
      {GemstoneEventType::PlaneFlyStart, "PlantFlyStart", 34},
      {GemstoneEventType::WheelRotate, "WheelStopRotate", 69},
      {GemstoneEventType::JamMacheineDispose, "JamMacheineDispose", 72},
      {GemstoneEventType::BatteryFly, "BatteryFly", 100},
  };
  // Positions are checked as well as texts, so inserting an event in the middle of the table
  // breaks the rows after it.
  const auto entries = GemstoneEventType::Entries();
  ASSERT_EQ(entries.size(), 101u);
  for (const Row& row : rows) {
    EXPECT_EQ(row.field, row.text);
    EXPECT_EQ(entries[row.index].text, row.text) << row.index;
  }
  // At these three positions the field differs from the text: entry 11 is the constant SwipeStart,
  // yet travels as "DragStart".
  EXPECT_EQ(entries[11].field, "SwipeStart");
  EXPECT_EQ(entries[34].field, "PlaneFlyStart");
  EXPECT_EQ(entries[69].field, "WheelRotate");

  // Only the three renamed events differ from their field, and no two events share a text.
  std::set<std::string_view> texts;
  std::vector<std::string_view> renamed;
  for (const auto& entry : entries) {
    // insert reports false in second when the text is already present, which is how two events
    // sharing a name would be caught.
    EXPECT_TRUE(texts.insert(entry.text).second) << entry.text;
    if (entry.text != entry.field) renamed.push_back(entry.field);
  }
  EXPECT_EQ(renamed, (std::vector<std::string_view>{"SwipeStart", "PlaneFlyStart", "WheelRotate"}));
}

TEST(GemstoneEventTest, FirstListenerFixesTheShape) {
  GemstoneEvent bus;
  std::vector<std::string> calls;
  bus.AddEventListener(GemstoneEventType::LifeChange,
                       Listener<void(int32_t)>([&](int32_t life) { calls.push_back("int " + std::to_string(life)); }));
  // A listener of another shape for the same name is not added.
  bus.AddEventListener(GemstoneEventType::LifeChange, Listener<void()>([&] { calls.push_back("none"); }));
  // This one takes a single value, as the first listener does, but a float is not an int32_t, so
  // it is turned away too.
  bus.AddEventListener(GemstoneEventType::LifeChange, Listener<void(float)>([&](float) { calls.push_back("float"); }));
  EXPECT_FALSE(bus.AcceptsShape<>(GemstoneEventType::LifeChange));
  EXPECT_TRUE(bus.AcceptsShape<int32_t>(GemstoneEventType::LifeChange));

  // Raises whose types don't match are ignored instead of converted, so none of the next five
  // calls may reach a listener.
  bus.Invoke(GemstoneEventType::LifeChange);        // no payload: reaches nobody
  bus.Invoke(GemstoneEventType::LifeChange, 2.0f);  // another type: reaches nobody
  bus.Invoke(GemstoneEventType::LifeChange, 1, 2);  // two values: reaches nobody
  bus.Invoke(GemstoneEventType::Dispose);           // nobody listens: nothing
  bus.Invoke(GemstoneEventType::Dispose, 1);
  EXPECT_TRUE(calls.empty());

  // The payload type is spelled out to match the listener, and a value of 0 is delivered like any
  // other.
  bus.Invoke(GemstoneEventType::LifeChange, int32_t{0});
  EXPECT_EQ(calls, (std::vector<std::string>{"int 0"}));
}

TEST(GemstoneEventTest, ShapesOfOneAndTwoValues) {
  GemstoneEvent bus;
  std::vector<std::string> seen;
  bus.AddEventListener(GemstoneEventType::GrassSwitchToBall,
                       Listener<void(std::string)>([&](std::string text) { seen.push_back(text); }));
  bus.AddEventListener(GemstoneEventType::GrassPlaySpreadAni, Listener<void(float, int32_t)>([&](float t, int32_t n) {
                         // to_string(0.5f) gives "0.500000"; cutting it to four characters leaves
                         // the "0.50" expected below.
                         seen.push_back(std::to_string(t).substr(0, 4) + "/" + std::to_string(n));
                       }));
  bus.AddEventListener(GemstoneEventType::SwipeBlock, Listener<void(Const::SwipeType)>([&](Const::SwipeType type) {
                         seen.push_back("swipe " + std::to_string(static_cast<int32_t>(type)));
                       }));

  bus.Invoke(GemstoneEventType::GrassSwitchToBall, "ball");  // a literal travels as a text
  bus.Invoke(GemstoneEventType::GrassPlaySpreadAni, 0.5f, 3);
  // An int and a float could convert to a float and an int in a normal call, but the bus compares
  // types by position and drops the raise.
  bus.Invoke(GemstoneEventType::GrassPlaySpreadAni, 3, 0.5f);  // values swapped: another shape
  bus.Invoke(GemstoneEventType::SwipeBlock, static_cast<Const::SwipeType>(2));
  bus.Invoke(GemstoneEventType::SwipeBlock, 2);  // the number, not the enumeration: another shape
  // Of the five raises, three arrive: the two with a wrong shape leave no trace.
  EXPECT_EQ(seen, (std::vector<std::string>{"ball", "0.50/3", "swipe 2"}));
}

// Two of these share one method and one log, so a and b can be told apart only by the object a
// listener is bound to.
struct Counter {
  std::vector<std::string>* log;
  std::string name;
  void OnDispose() { log->push_back(name); }
};

TEST(GemstoneEventTest, ListenersRunInOrderAndAreRemovedByIdentity) {
  GemstoneEvent bus;
  std::vector<std::string> log;
  Counter a{&log, "a"};
  Counter b{&log, "b"};
  const auto name = GemstoneEventType::Dispose;
  bus.AddEventListener(name, Listener<void()>(&a, &Counter::OnDispose));
  // The key stands in for an object and method, because two lambdas can't be compared with each
  // other.
  bus.AddEventListener(name, Listener<void()>("keyed", [&] { log.push_back("keyed"); }));
  bus.AddEventListener(name, Listener<void()>(&b, &Counter::OnDispose));
  bus.Invoke(name);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "keyed", "b"}));

  // Equal listeners built anew find the stored ones; a remove of another shape does nothing.
  bus.RemoveEventListener(name, Listener<void()>(&a, &Counter::OnDispose));
  // The body is empty and differs from the stored one; the key alone has to find the match.
  bus.RemoveEventListener(name, Listener<void()>("keyed", [] {}));
  bus.RemoveEventListener(name, Listener<void(int32_t)>("keyed", [](int32_t) {}));
  // The listener is right but the event name is wrong, so b must still be there for the next
  // raise.
  bus.RemoveEventListener(GemstoneEventType::Destroy, Listener<void()>(&b, &Counter::OnDispose));
  log.clear();
  bus.Invoke(name);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));

  // The name keeps its shape when its last listener is gone.
  bus.RemoveEventListener(name, Listener<void()>(&b, &Counter::OnDispose));
  // An emptied name doesn't go back to accepting any shape, so a later listener with an int32_t
  // would still be refused.
  EXPECT_FALSE(bus.AcceptsShape<int32_t>(name));
}

TEST(GemstoneEventTest, ARaiseKeepsItsListWhileListenersChangeIt) {
  // The bus lives on the heap so that a listener further down can destroy it during a raise.
  auto bus = std::make_unique<GemstoneEvent>();
  std::vector<std::string> log;
  const auto name = GemstoneEventType::Destroy;
  const Listener<void()> late("late", [&] { log.push_back("late"); });
  bus->AddEventListener(name, Listener<void()>("first", [&] {
                          log.push_back("first");
                          // Both changes happen in the middle of the raise: "late" is not called
                          // this time, and "second" still is, although it has just been removed.
                          bus->AddEventListener(name, late);
                          bus->RemoveEventListener(name, Listener<void()>("second", [] {}));
                        }));
  bus->AddEventListener(name, Listener<void()>("second", [&] { log.push_back("second"); }));
  bus->Invoke(name);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

  // A listener that ends the piece (and its bus) while the raise runs: the rest of the raise is safe.
  GemstoneEvent* raw = bus.get();
  // The raise goes through raw because bus turns null inside this callback. The listener after it
  // must still receive 7, so the running raise can't depend on storage owned by the bus.
  raw->AddEventListener(GemstoneEventType::PreDestroy, Listener<void(int32_t)>("drop", [&](int32_t) { bus.reset(); }));
  raw->AddEventListener(GemstoneEventType::PreDestroy,
                        Listener<void(int32_t)>("after", [&](int32_t n) { log.push_back(std::to_string(n)); }));
  log.clear();
  raw->Invoke(GemstoneEventType::PreDestroy, 7);
  // From here on raw points to a destroyed bus, so only bus and log are looked at.
  EXPECT_EQ(bus, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"7"}));
}

}  // namespace
}  // namespace Vantor
