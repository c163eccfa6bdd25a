/*
 * Checks how the listener turns JSON callbacks from the native side into republished messages,
 * records posted to a gateway, and kept account and permission values. A test sends a text with
 * Callback, and the fixture's subscription collects in republished_ what comes out on the SDKEvent
 * topic. Tests with a gateway process publish a login or local-game topic and then read the posted
 * records through Posted. The listener is one shared instance, so what one callback leaves in it
 * is still there for the next callback of the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "PlayerStore.h"
#include "online/LuaSDKListener.h"
#include "online/SdkTexts.h"
#include "online/UserDataService.h"
#include "platform/framework/Messenger.h"
#include "platform/native/NativeNames.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "play/PlayServices.h"

namespace Vantor {
namespace {

using Json = nlohmann::json;

class LuaSDKListenerTest : public testing::OnlineTest {
 protected:
  // Init runs before any callback is sent, so the listener exists by then. The subscription is
  // held in a member because it ends when its holder goes.
  LuaSDKListenerTest() {
    LuaSDKListener::Init();
    sdkEvents_ = platform::Messenger::Default().Subscribe<std::string>(
        std::string(SdkTexts::SDKEvent), [this](const std::string& json) { republished_.push_back(json); });
  }

  /// A callback as the native side sends it, by message on the next frame.
  void Callback(const std::string& json) {
    platform::NativeSdk::SendToListener(platform::NativeNames::kPostJsonEvent, json);
    // Without this step the message would still be pending when the test looks at its effects.
    Step();
  }
  void Publish(std::string_view topic) { platform::Messenger::Default().Publish(std::string(topic)); }
  /// The records the gateway kept, as key and the first values.
  static std::vector<std::pair<std::string, std::vector<std::string>>> Posted(testing::GatewayProcess& gateway,
                                                                              size_t values) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& record : gateway.Records()) {
      std::vector<std::string> first;
      // A record must hold at least as many entries as are asked for, and they must be texts:
      // get<std::string>() throws on any other type.
      for (size_t i = 0; i < values; ++i) first.push_back(record["values"][i].get<std::string>());
      out.emplace_back(record["key"].get<std::string>(), first);
    }
    return out;
  }

  platform::ScopedSubscription sdkEvents_;
  std::vector<std::string> republished_;
};

TEST_F(LuaSDKListenerTest, DataBeforeLoginIsHeldAndPostedAtLoginThenPostedAtOnce) {
  testing::GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  const std::string attribution = R"({"msg":"adjust_info","data":{"network":"organic","campaign":"c1"}})";
  const std::string adId = R"({"msg":"AdId","data":{"gps_adid":"ad-1"}})";
  Callback(attribution);
  Callback(adId);
  EXPECT_EQ(republished_, (std::vector<std::string>{attribution, adId}));
  EXPECT_TRUE(log_.Contains("PostJsonEvent:" + attribution));
  EXPECT_TRUE(log_.Contains("loginFinish:False"));
  // The 2 counts the members of the attribution's data, network and campaign, not the two
  // callbacks. The advertising id is kept apart, in adid.
  EXPECT_TRUE(log_.Contains("paramDict keys count:2"));
  // Steps on for a while, so that a record sent too early would have time to arrive and be seen.
  StepFor(150);
  EXPECT_TRUE(gateway.Records().empty());

  Publish(SdkTexts::LoginSuccessCSharp);
  EXPECT_TRUE(log_.Contains("paramDict count:2"));
  EXPECT_TRUE(log_.Contains("AdId:ad-1"));
  ASSERT_TRUE(StepUntil([&] { return gateway.Records().size() == 2; }));
  // "campaign" sorts before "network", so "c1" comes first although the callback named the network
  // first. AdId has a single value, and the second one asked for is an empty text.
  auto atLogin = Posted(gateway, 2);
  std::sort(atLogin.begin(), atLogin.end());  // both went out at once: either may arrive first
  // The values stand in the order of their keys.
  EXPECT_EQ(atLogin, (std::vector<std::pair<std::string, std::vector<std::string>>>{
                         {"AdId", {"ad-1", ""}},
                         {"adjust_info", {"c1", "organic"}},
                     }));

  // After the login a callback goes out as it comes.
  Callback(R"({"msg":"adjust_info","data":{"network":"paid","tracker":7}})");
  // The first two records are already in, so the new one is surely at index 2. Its tracker was
  // sent as the number 7 and is posted as the text "7".
  ASSERT_TRUE(StepUntil([&] { return gateway.Records().size() == 3; }));
  EXPECT_EQ(Posted(gateway, 2)[2], (std::pair<std::string, std::vector<std::string>>{"adjust_info", {"paid", "7"}}));
}

TEST_F(LuaSDKListenerTest, ALocalGamePostsTheAttributionButNotAHeldAdvertisingId) {
  testing::GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  Callback(R"({"msg":"AdId","data":{"gps_adid":"held"}})");
  Callback(R"({"msg":"adjust_info","data":{"network":"organic"}})");
  Publish(SdkTexts::StartLocalGame);
  ASSERT_TRUE(StepUntil([&] { return gateway.Records().size() == 1; }));
  // One record has arrived; the extra steps show that the held advertising id does not follow it.
  StepFor(150);
  ASSERT_EQ(gateway.Records().size(), 1u);
  EXPECT_EQ(gateway.Records()[0]["key"], "adjust_info");

  // One that arrives afterwards goes out at once.
  Callback(R"({"msg":"AdId","data":{"gps_adid":"later"}})");
  ASSERT_TRUE(StepUntil([&] { return gateway.Records().size() == 2; }));
  EXPECT_EQ(Posted(gateway, 1)[1], (std::pair<std::string, std::vector<std::string>>{"AdId", {"later"}}));
}

TEST_F(LuaSDKListenerTest, EveryCallbackIsRepublishedAndOnlyReadableDataChangesAnything) {
  struct Case {
    const char* what;
    const char* json;
    bool republished;
    const char* adid;
  };
  // The rows run in this order against the same listener, and adid carries over: "second" stands
  // until the ios row replaces it, and the three failing rows expect "ios-1" to survive. Moving a
  // row changes what the later ones must expect.
  const Case cases[] = {
      {"data not an object", R"({"msg":"AdId","data":"not-an-object"})", true, ""},
      {"an unknown message", R"({"msg":"purchase_ok","data":{"sku":"gems"}})", true, ""},
      {"no data", R"({"msg":"AdId"})", true, ""},
      {"the last value wins", R"({"msg":"AdId","data":{"a":"first","b":"second"}})", true, "second"},
      {"data as a text, re-read", R"({"msg":"AdId","type":"ios","data":"{\"idfa\":\"ios-1\"}"})", true, "ios-1"},
      {"a text that does not re-read", R"({"msg":"AdId","type":"ios","data":"{broken"})", false, "ios-1"},
      {"no JSON", "callback", false, "ios-1"},
      {"a JSON list", "[1,2]", false, "ios-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    republished_.clear();
    log_.Clear();
    Callback(c.json);
    EXPECT_EQ(republished_.size(), c.republished ? 1u : 0u);
    EXPECT_EQ(LuaSDKListener::Instance()->adid, c.adid);
    // The log is cleared for each row, so a row that is not republished must log exactly one error
    // of its own, and a republished one none.
    EXPECT_EQ(log_.Count(platform::LogType::Error), c.republished ? 0u : 1u);
  }
  // No row held an adjust_info message, so the attribution dictionary was never created, even
  // though AdId callbacks did change adid.
  EXPECT_FALSE(LuaSDKListener::Instance()->paramDict.has_value());
}

TEST_F(LuaSDKListenerTest, ASignInKeepsThePlayersAccount) {
  testing::PlayerStore store(dataRoot());
  auto user = std::make_shared<UserDataService>();
  PlayServices::Container().Register<IUserDataService>(user);
  Callback(R"({"msg":"login_google_ok","data":{"googleid":"g-77"}})");
  EXPECT_EQ(user->GetGoogleAccount(), "g-77");
  // A sign-in without a googleid must not wipe the account kept from the one before, yet it is
  // still republished like the first.
  Callback(R"({"msg":"login_google_ok","data":{"name":"no id here"}})");
  EXPECT_EQ(user->GetGoogleAccount(), "g-77");
  EXPECT_EQ(republished_.size(), 2u);
  // The container is shared, so the service registered above is taken out again before the next
  // test.
  PlayServices::Container().Clear();
}

TEST_F(LuaSDKListenerTest, AFinishedPermissionCheckIsKept) {
  // This goes by its own method name with an empty text, not as a JSON event, so no msg member is
  // needed to recognise it.
  platform::NativeSdk::SendToListener(std::string(SdkTexts::OnPermissionCheckFinish), "");
  Step();
  EXPECT_EQ(platform::Prefs::GetInt(SdkTexts::CheckPermission), 1);
  EXPECT_TRUE(log_.Contains("OnPermissionCheckFinish"));
}

TEST_F(LuaSDKListenerTest, InitMakesOnePersistentListener) {
  LuaSDKListener* first = LuaSDKListener::Instance();
  // The fixture has already called Init once; this second call must keep the same instance and not
  // make another.
  LuaSDKListener::Init();
  EXPECT_EQ(LuaSDKListener::Instance(), first);
  EXPECT_EQ(platform::SceneObject::Find("LuaSDKListener"), &first->sceneObject());
}

}  // namespace
}  // namespace Vantor
