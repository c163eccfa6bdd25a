/*
 * Checks the path of a frame from sorted draw items to a presenter, and the way back for events.
 * DrawList fixes the draw order, the null presenter only counts what it is given, and
 * CreatePresenter picks it when there is no use for a window. The window presenter is opened
 * directly on SDL's dummy driver, so its drawing and event polling run without a screen. The tests
 * that depend on the driver set SDL_VIDEODRIVER themselves, before any call that looks at it.
 */
#include "platform/presenter/Presenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"
#include "platform/presenter/NullPresenter.h"
#include "platform/presenter/SdlWindowPresenter.h"

namespace Vantor::platform {
namespace {

TEST(DrawListTest, SortIsStableAndSafeWithNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  DrawList list;
  const SortKey keys[] = {
      {1, 0, 0, 0},    // 0: second camera
      {0, 2, 0, 0},    // 1
      {0, 1, 3, 0},    // 2
      {0, 1, 3, 0},    // 3: same key as 2, stays after it
      {0, 1, -2, 0},   // 4
      {nan, 1, 3, 9},  // 5: NaN camera depth counts as 0; farther than 2 and 3, so before them
      {0, 1, 3, nan},  // 6: NaN depth counts as 0, ties with 2 and 3 and stays after them
  };
  for (size_t i = 0; i < std::size(keys); ++i) {
    DrawItem& item = list.Add();
    item.key = keys[i];
    // The texture name carries the index of the item, so joining the names after the sort spells
    // out the draw order.
    item.texture = std::to_string(i);
  }
  list.Sort();
  std::string order;
  for (const DrawItem& item : list.items()) order += item.texture;
  // Item 4 leads with order -2. Items 5, 2, 3 and 6 share camera 0, layer 1 and order 3 and run
  // from far to near, depth 9 first. Item 1 follows on layer 2, and item 0 is last because camera
  // depth is compared before the layer.
  EXPECT_EQ(order, "4523610");
}

TEST(PresenterTest, NullPresenterCountsFramesAndQueuesEvents) {
  NullPresenter presenter;
  EXPECT_EQ(presenter.name(), "null");
  EXPECT_EQ(presenter.width(), 1080);
  EXPECT_EQ(presenter.height(), 1920);
  DrawList list;
  list.Add();
  presenter.Present(list);
  presenter.Present(list);
  EXPECT_EQ(presenter.frameCount(), 2);
  // Two frames of one item each still give 1: the item count is that of the latest frame, not a
  // sum.
  EXPECT_EQ(presenter.lastItemCount(), 1u);

  PresenterEvent quit;
  quit.type = PresenterEventType::Quit;
  presenter.PushEvent(quit);
  // Taking the events also empties the queue, so each event is delivered once.
  EXPECT_EQ(presenter.TakeEvents().size(), 1u);
  EXPECT_TRUE(presenter.TakeEvents().empty());
}

TEST(PresenterTest, HeadlessOrNoDisplayChoosesTheNullPresenterAndSaysSo) {
  // The last argument replaces a value that is already set. The dummy driver counts as no display,
  // which is what makes the second presenter below a null one too.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_FALSE(SdlWindowPresenter::IsDisplayAvailable());

  LogCapture log;
  PresenterDef def;
  def.headless = true;
  EXPECT_EQ(CreatePresenter(def)->name(), "null");
  def.headless = false;
  EXPECT_EQ(CreatePresenter(def)->name(), "null");
  // Both reasons hold for the first presenter, and the log names the headless request.
  EXPECT_EQ(log.Texts(LogType::Log),
            (std::vector<std::string>{"presenter: null (headless)", "presenter: null (no display)"}));
}

// The dummy video driver makes windows without a display, so the window presenter's own path runs here too.
TEST(SdlWindowPresenterTest, OpensDrawsAndReportsEventsOnTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlWindowPresenter presenter;
  PresenterDef def;
  def.width = 120;
  def.height = 80;
  def.textureFolder = "/no/such/folder";
  LogCapture log;
  // Opened without CreatePresenter, which would choose the null presenter under this driver.
  if (!presenter.Open(def)) GTEST_SKIP() << "SDL has no dummy video driver here";
  EXPECT_EQ(presenter.name(), "sdl");
  EXPECT_EQ(presenter.width(), 120);
  EXPECT_EQ(presenter.height(), 80);

  DrawList list;
  DrawItem& gem = list.Add();
  gem.texture = "gems/red";
  gem.placement = {60, 40, 32, 32};
  presenter.Present(list);
  EXPECT_EQ(presenter.frameCount(), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning,
                           "texture not found, using placeholder art: gems/red (/no/such/folder/gems/red.png)"));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The event passes through two queues: SDL's own, which PollEvents drains, and the presenter's,
  // which TakeEvents hands over. Opening the window may have queued other events first, so only
  // the last one is checked.
  SDL_PushEvent(&quit);
  presenter.PollEvents();
  std::vector<PresenterEvent> events = presenter.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, PresenterEventType::Quit);
}

}  // namespace
}  // namespace Vantor::platform
