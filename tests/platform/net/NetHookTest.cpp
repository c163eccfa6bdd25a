/*
 * Checks that stepping an engine's frames is enough to finish web requests once NetHook is
 * installed on that engine. The fixture's StepUntil drives frames with no direct polling, so a
 * request can only complete through work hooked into the frame. The second test uses bare engines
 * to show the opposite state: without an install a sent request stays unfinished, and installing
 * on one engine does not carry over to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestHttpServer.h"
#include "platform/net/NetHook.h"
#include "platform/net/WebRequest.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class NetHookTest : public SceneTest {
 protected:
  // Steps frames (and nothing else) until `done` holds or about five seconds have passed.
  bool StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 5000 && !done(); ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(NetHookTest, RequestsCompleteWhileOnlyFramesAreStepped) {
  NetHook::Install(engine());
  NetHook::Install(engine());  // a second install adds nothing
  EXPECT_TRUE(NetHook::IsInstalled(engine()));

  test::TestHttpServer server(test::TestHttpServer::Mode::Answer, [](const test::HttpExchange&) {
    return test::HttpReply{200, "OK", {}, "frames"};
  });
  ASSERT_TRUE(server.listening());
  // The server moves inside the frame too, so the loop below calls nothing but Step.
  engine().AddHook(FramePhase::Update, [&server] { server.Step(); });

  const auto file = std::filesystem::path(Application::temporaryCachePath()) / "level.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the file request is sent.
  std::ofstream(file) << "from disk";
  auto http = WebRequest::Get(server.Url("/hello"));
  auto local = WebRequest::Get("file://" + file.string());
  http->Send();
  local->Send();

  ASSERT_TRUE(StepUntil([&] { return http->isDone() && local->isDone(); }));
  EXPECT_EQ(http->result(), WebRequestResult::Success) << http->error();
  EXPECT_EQ(http->downloadedText(), "frames");
  EXPECT_EQ(local->downloadedText(), "from disk");
}

TEST(NetHookEngineTest, ALaterEngineNeedsItsOwnInstall) {
  {
    // This engine is gone before the next one is built, so the later check fails if the installed
    // state outlives its engine.
    Engine engine;
    NetHook::Install(engine);
    EXPECT_TRUE(NetHook::IsInstalled(engine));
  }
  Engine engine;
  EXPECT_FALSE(NetHook::IsInstalled(engine));
  auto request = WebRequest::Get("file:///nonexistent-vantor-file");
  request->Send();
  engine.Step(0.02f);
  EXPECT_FALSE(request->isDone());  // nobody polls
  NetHook::Install(engine);
  for (int i = 0; i < 100 && !request->isDone(); ++i) engine.Step(0.02f);
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

}  // namespace
}  // namespace Vantor::platform
