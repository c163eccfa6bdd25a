/*
 * Checks how the foreground and background times in the preference store become play-time reports
 * to the gateway. A login is published through Messenger and a pause comes from the engine; the
 * tests then compare the stored pair with the requests that arrived. The pair stays stored until
 * its report has been answered, and the last test checks that a late answer to an older report
 * leaves a newer pair alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OnlineFixture.h"
#include "PlayerStore.h"
#include "StubHttpServer.h"
#include "online/KLumenSDK.h"
#include "online/SdkTexts.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/Messenger.h"
#include "platform/net/WebRequest.h"

namespace Vantor {
namespace {

using kLumenSDK::KLumenSDK;
using Json = nlohmann::json;

class PlayTimeTest : public testing::OnlineTest {
 protected:
  PlayTimeTest() : player_(dataRoot()), store_(&platform::BinaryFilePreferences::Global()) {
    sdk_ = KLumenSDK::Instance();
  }

  void Login() { platform::Messenger::Default().Publish(std::string(SdkTexts::LoginSuccessCSharp)); }
  int64_t Foreground() const { return store_->GetLong(SdkTexts::ForegroundTime); }
  int64_t Background() const { return store_->GetLong(SdkTexts::BackgroundTime); }
  void Keep(int64_t foreground, int64_t background) {
    store_->SetLong(SdkTexts::ForegroundTime, foreground);
    store_->SetLong(SdkTexts::BackgroundTime, background);
  }
  /// The periods the gateway got, as {start, end}.
  static std::vector<std::pair<int64_t, int64_t>> Periods(testing::GatewayProcess& gateway) {
    std::vector<std::pair<int64_t, int64_t>> out;
    for (const auto& request : gateway.Requests()) {
      // Compares with a whole one-element array, so requests for other ids, or for several ids
      // together, are passed over.
      if (request["ids"] != Json::array({"sync_user_play_time"})) continue;
      const auto& data = request["request"]["msg_list"][0]["data"];
      out.emplace_back(data["start_time"].get<int64_t>(), data["end_time"].get<int64_t>());
    }
    return out;
  }

  // Must stay declared before store_: members are initialised in declaration order, and store_
  // takes its pointer from the global store that player_ installs.
  testing::PlayerStore player_;  // the global store, on a file of the test's own
  platform::BinaryFilePreferences* store_;
  KLumenSDK* sdk_ = nullptr;
};

TEST_F(PlayTimeTest, APauseBeforeLoginKeepsAndSendsNothing) {
  testing::GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  engine().SetPaused(true);
  engine().SetPaused(false);
  // That nothing is sent cannot be waited for, so a fixed 200 ms gives an unwanted report time to
  // show up.
  StepFor(200);
  EXPECT_FALSE(store_->HasKey(SdkTexts::ForegroundTime));
  EXPECT_FALSE(store_->HasKey(SdkTexts::BackgroundTime));
  EXPECT_TRUE(Periods(gateway).empty());
}

TEST_F(PlayTimeTest, ALoginSendsThePeriodThePreviousRunLeftOnceAndStartsANewOne) {
  testing::GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  Keep(1000, 61000);
  // No frame is stepped between this reading and the login, so the stored foreground time can be
  // compared exactly.
  const int64_t loginAt = clock_.now();
  Login();
  EXPECT_EQ(Foreground(), loginAt);
  EXPECT_EQ(Background(), 0);
  EXPECT_TRUE(log_.Contains("SendPlayTime, for:1000 to:61000"));
  ASSERT_TRUE(StepUntil([&] { return !Periods(gateway).empty(); }));
  Login();  // nothing left over now
  StepFor(200);
  EXPECT_EQ(Periods(gateway), (std::vector<std::pair<int64_t, int64_t>>{{1000, 61000}}));
}

TEST_F(PlayTimeTest, ALoginSendsNothingWithoutAWholeLeftOverPeriod) {
  testing::GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  // In order: no start, an empty period, an end before its start, and no end. A time of 0 counts
  // as not set.
  const std::pair<int64_t, int64_t> cases[] = {{0, 61000}, {61000, 61000}, {70000, 61000}, {1000, 0}};
  for (const auto& [foreground, background] : cases) {
    // Each login overwrites the pair with its own start and a 0 end, so every case has to be
    // stored anew.
    Keep(foreground, background);
    Login();
  }
  StepFor(200);
  EXPECT_TRUE(Periods(gateway).empty());
}

TEST_F(PlayTimeTest, APauseAfterLoginSendsItsPeriodAndClearsItOnceSent) {
  testing::GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  Login();
  const int64_t start = clock_.now();
  // Moves the clock on so that the end lies after the start; a period of no length would not be
  // sent.
  Step(0.5f, 10);
  const int64_t end = clock_.now();
  engine().SetPaused(true);
  EXPECT_EQ(Background(), end);
  // The engine is still paused here, so the report has to be sent and its answer handled during
  // the pause.
  ASSERT_TRUE(StepUntil([&] { return Foreground() == 0 && Background() == 0; }));
  EXPECT_EQ(Periods(gateway), (std::vector<std::pair<int64_t, int64_t>>{{start, end}}));

  engine().SetPaused(false);
  EXPECT_EQ(Foreground(), clock_.now());
  EXPECT_EQ(Background(), 0);
}

TEST_F(PlayTimeTest, ANewerPauseKeepsItsOwnPeriodWhenAnOlderReportArrives) {
  // A gateway that answers when told to, so the older report can come back after the newer pause.
  testing::StubHttpServer gateway;
  ASSERT_TRUE(gateway.running());
  gateway.Answer("/req", 200, R"({"status":200})");
  gateway.set_hold(true);
  Global::gatewayUrl = "http://" + gateway.HostAndPort() + "/";
  // Polls inside the condition, since the stub reads its sockets only when asked. The count must
  // match exactly, so a jump past it fails the wait.
  const auto arrived = [&](size_t count) {
    return StepUntil([&] {
      gateway.Poll();
      return gateway.requests().size() == count;
    });
  };
  // Release only writes the reply to the socket; the client's request ends in a later frame, which
  // the falling count of active requests shows.
  const auto answered = [&](size_t inFlight) {
    return StepUntil([&] {
      gateway.Poll();
      return platform::WebRequest::ActiveCount() == static_cast<int32_t>(inFlight);
    });
  };

  // The store is fresh, so this login has no period to report and request 0 is the first pause's.
  Login();
  Step(0.5f, 4);
  engine().SetPaused(true);
  ASSERT_TRUE(arrived(1));
  // Resuming while the first report is still unanswered is what makes two periods overlap: the
  // stored pair now belongs to the second one.
  engine().SetPaused(false);
  const int64_t resumedAt = clock_.now();
  Step(0.5f, 10);
  engine().SetPaused(true);
  const int64_t secondEnd = clock_.now();
  ASSERT_TRUE(arrived(2));

  gateway.Release(0);  // the older report comes back: the newer pause's period stays
  ASSERT_TRUE(answered(1));
  Step();
  EXPECT_EQ(Foreground(), resumedAt);
  EXPECT_EQ(Background(), secondEnd);

  gateway.Release(1);  // its own report clears it
  ASSERT_TRUE(answered(0));
  Step();
  EXPECT_EQ(Foreground(), 0);
  EXPECT_EQ(Background(), 0);
}

}  // namespace
}  // namespace Vantor
