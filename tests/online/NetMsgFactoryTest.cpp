/*
 * Checks how requests are built and written. NetMsgFactory turns a parameter text into a message
 * that carries the device id, or refuses it, and HttpClient writes a carrier with its batch as one
 * request text. The fixture resets the shared globals before and after each test and sets the
 * gateway address, which the factory puts in front of each message's path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "online/HttpClient.h"
#include "online/HttpNetMsg.h"
#include "platform/core/Log.h"

namespace Vantor::testing {
namespace {

class NetMsgFactoryTest : public ::testing::Test {
 protected:
  NetMsgFactoryTest() {
    ResetOnlineGlobals();
    Global::gatewayUrl = "http://gw.test/";
  }
  ~NetMsgFactoryTest() override { ResetOnlineGlobals(); }
  platform::LogCapture log;
};

TEST_F(NetMsgFactoryTest, TheParameterCarriesTheDeviceIdAsItsLastMember) {
  struct Case {
    std::string param;
    std::optional<std::string> expected;  // the parameter text; nothing: no parameter
  };
  // An empty text means no parameter at all, while "{}" and the quoted empty text both count as an
  // empty object. The row with "}" inside a text shows that braces in values must not mislead the
  // insertion. In the last row the old uuid is removed and the new one appended, so "a" moves to
  // the front.
  const Case cases[] = {
      {"", std::nullopt},
      {"{}", R"({"uuid":"device-1"})"},
      {R"("")", R"({"uuid":"device-1"})"},
      {"{ }", R"({"uuid":"device-1"})"},
      {R"({"a":1})", R"({"a":1,"uuid":"device-1"})"},
      {R"({"b":[1,{"c":"}"}],"a":2})", R"({"b":[1,{"c":"}"}],"a":2,"uuid":"device-1"})"},
      {R"({"uuid":"old","a":1})", R"({"a":1,"uuid":"device-1"})"},
  };
  for (const Case& c : cases) {
    HttpNetMsgPtr msg = NetMsgFactory::CreateGameMsg("item_save", c.param);
    ASSERT_NE(msg, nullptr) << c.param;
    EXPECT_EQ(msg->param, c.expected) << c.param;
    EXPECT_EQ(msg->id, "item_save");
    EXPECT_EQ(msg->url, "http://gw.test/req");
    EXPECT_EQ(msg->httpType, HttpType::Post);
    EXPECT_EQ(msg->tryCount, 3);
    EXPECT_TRUE(msg->canBatch);
  }
  EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

TEST_F(NetMsgFactoryTest, ATextThatIsNoObjectIsRefusedAndLogged) {
  // A quoted text is refused here although the quoted empty text is accepted above; "null" is
  // refused too.
  for (const std::string param : {"[1,2]", "5", R"("text")", R"({"a":)", "uuid", "null"}) {
    log.Clear();
    EXPECT_EQ(NetMsgFactory::CreateGameMsg("item_save", param), nullptr) << param;
    EXPECT_TRUE(
        log.Contains(platform::LogType::Error,
                     "NetMsgFactory: the parameter of \"item_save\" is no JSON object, the message is not sent"))
        << param;
  }
  // The overload that takes parsed JSON keeps the same rule.
  EXPECT_EQ(NetMsgFactory::CreateGameMsg("item_save", nlohmann::ordered_json::array()), nullptr);
}

TEST_F(NetMsgFactoryTest, ADeviceIdWithQuotesStaysOneTextMember) {
  // Glued in as plain text, this id would close its quotes and give four members: level, uuid,
  // admin and y. Written as a JSON value it stays one, so only level and uuid are counted.
  Global::DeviceUUID = R"(x","admin":true,"y":")";
  HttpNetMsgPtr msg = NetMsgFactory::CreateGameMsg("user_data_save", R"({"level":3})");
  ASSERT_NE(msg, nullptr);
  const auto parsed = nlohmann::ordered_json::parse(*msg->param);
  EXPECT_EQ(parsed.size(), 2u);
  EXPECT_FALSE(parsed.contains("admin"));
  EXPECT_EQ(parsed["uuid"], Global::DeviceUUID);
}

TEST_F(NetMsgFactoryTest, TheEnvelopeListsTheCarrierThenItsBatchInQueueOrder) {
  UserDataManager::userId = "u7";
  HttpClient client("0123456789abcdef");
  HttpNetMsgPtr carrier = NetMsgFactory::CreateGameMsg("a", "{}");
  carrier->AddBatch(NetMsgFactory::CreateGameMsg("b", R"({"n":2})"));
  // Without a parameter the entry has no "data" member at all, not an empty one.
  carrier->AddBatch(NetMsgFactory::CreateGameMsg("c", ""));
  // Built without the factory, so it gets no device id and may hold a list, which the factory
  // would refuse. The envelope takes its data as it stands.
  auto list = std::make_shared<HttpNetMsg>("d", "http://gw.test/req", HttpType::Post);
  list->param = "[1,2]";
  carrier->AddBatch(list);
  EXPECT_EQ(client.RequestText(*carrier),
            R"({"user_id":"u7","msg_list":[{"id":"a","timestamp":0,"data":{"uuid":"device-1"}},)"
            R"({"id":"b","timestamp":0,"data":{"n":2,"uuid":"device-1"}},{"id":"c","timestamp":0},)"
            R"({"id":"d","timestamp":0,"data":[1,2]}]})");
  // The login object travels alone, as it stands.
  HttpNetMsgPtr login = NetMsgFactory::CreatePostNetMsg("login", "login");
  login->param = R"({"uuid":"device-1","channel":"x"})";
  EXPECT_EQ(login->url, "http://gw.test/login");
  EXPECT_EQ(client.RequestText(*login), R"({"uuid":"device-1","channel":"x"})");
}

}  // namespace
}  // namespace Vantor::testing
