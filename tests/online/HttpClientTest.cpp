/*
 * Checks how queued messages are gathered into requests, retried and answered, from two sides. The
 * fixture tests run against a real gateway process: they script its outcomes, queue messages, step
 * until the handlers have filled the shared list of heard results, and compare that with the
 * requests the gateway logged. The walk test drives a bare client by single send steps and looks
 * at its send and receive lists, so it needs no server. Handlers and online globals outlive a
 * single client, which is why they are cleared between runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "online/HttpClient.h"
#include "online/HttpNetMsg.h"

namespace Vantor::testing {
namespace {

using Json = nlohmann::json;

class HttpClientTest : public OnlineTest {
 protected:
  /// Queues batchable game messages in one frame.
  void Post(std::initializer_list<std::string> ids) {
    for (const std::string& id : ids) Manager().HttpPost(NetMsgFactory::CreateGameMsg(id, "{}"));
  }
  static std::vector<std::string> Ids(const Json& request) { return request["ids"].get<std::vector<std::string>>(); }
};

// Two messages ride in one request; the gateway answers the requests that carry "a" as scripted.
TEST_F(HttpClientTest, EachOutcomeOfARequestReachesEveryMessageItCarried) {
  // Failures with status 404 or 0 are tried again, up to three tries in all, whereas a 500 ends
  // the request at once. An answer that arrives with 200 but can't be used isn't repeated either;
  // it is reported with server code -1 and a text. For {"404", "404", "ok"} the batch goes out
  // three times, yet each message hears one result, the final 200.
  struct Case {
    const char* name;
    std::vector<std::string> outcomes;
    size_t requests;  // how many times the batch went out
    int32_t code;     // what both messages hear
    int32_t server;
    std::string error;
  };
  const Case cases[] = {
      {"answered at the third try", {"404", "404", "ok"}, 3, 200, 0, ""},
      {"server error: failed at once", {"500"}, 1, 500, -1, "HTTP/1.0 500 Internal Server Error"},
      {"three refusals use the tries", {"404", "404", "404"}, 3, 404, -1, "HTTP/1.0 404 Not Found"},
      {"silence: status 0, tried again", {"silence", "ok"}, 2, 200, 0, ""},
      {"answer that is no JSON", {"notjson"}, 1, 200, -1, "the answer is no JSON"},
      {"answer without a list", {"nolist"}, 1, 200, -1, "the answer holds no msg_list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    // Each case gets its own gateway, so the scripted outcomes and the request log start from the
    // beginning.
    GatewayProcess gateway(key, Json{{"a", c.outcomes}});
    UseGateway(gateway);
    Listen({"a", "b"});
    Post({"a", "b"});
    ASSERT_TRUE(StepUntil([&] { return heard.size() >= 2; }));
    // Without this pause a surplus result that arrives late would go unnoticed, since the wait
    // above ends at the second one.
    StepFor(150);  // nothing more comes
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, "a");
    EXPECT_EQ(heard[1].id, "b");
    for (const Heard& h : heard) {
      EXPECT_EQ(h.result.ResponseCode, c.code) << h.id;
      EXPECT_EQ(h.result.ServerCode, c.server) << h.id;
      EXPECT_EQ(h.result.ErrorMsg, c.error) << h.id;
    }
    if (c.server == 0) {
      // The gateway echoes the data it was sent. The messages were created with "{}", so the uuid
      // in the echo was added on the way out.
      EXPECT_EQ(heard[1].result.ResultData, (nlohmann::ordered_json{{"echo", {{"uuid", "device-1"}}}}));
    }
    const auto requests = gateway.Requests();
    ASSERT_EQ(requests.size(), c.requests);
    // A retry must carry the whole batch again, not just the message the outcome was scripted for.
    for (const Json& request : requests) EXPECT_EQ(Ids(request), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Manager().client().sendList().empty());
    EXPECT_TRUE(Manager().client().receiveList().empty());
    // Handlers registered twice are called twice, so those of this case have to go before the next
    // Listen.
    NetEventManager::ClearEventHandle();
  }
  EXPECT_FALSE(AnyLineContains(key));
}

TEST_F(HttpClientTest, ThreePostsQueuedInOneFrameLeaveAsOneRequestInQueueOrder) {
  GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  UserDataManager::userId = "u7";
  Listen({"a", "b", "c"});
  Post({"a", "b", "c"});
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 3; }));
  const auto requests = gateway.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["path"], "/req");
  // The user id stands once, beside the list, while the device's uuid is put into the data of each
  // message.
  EXPECT_EQ(requests[0]["request"], Json::parse(R"({"user_id":"u7","msg_list":[
      {"id":"a","timestamp":0,"data":{"uuid":"device-1"}},
      {"id":"b","timestamp":0,"data":{"uuid":"device-1"}},
      {"id":"c","timestamp":0,"data":{"uuid":"device-1"}}]})"));
  for (const char* line : {"HttpClient Add Post Batch id:a", "HttpClient Add Post Batch id:b",
                           "HttpClient Add Post Batch id:c", "HttpClient Send Post Batch"})
    EXPECT_TRUE(log_.Contains(platform::LogType::Log, line)) << line;
}

// The walk of the send list, seen in the two lists right after a send step (nothing is polled here).
TEST(HttpClientWalkTest, AGetEndsTheWalkBehindACarrierAndAnUnbatchablePostStartsBesideIt) {
  ResetOnlineGlobals();
  // No request has to be answered here: the test looks at the lists and never polls, so a port
  // without a gateway will do.
  Global::gatewayUrl = "http://127.0.0.1:9/";
  HttpClient client("0123456789abcdef");
  auto carrier = NetMsgFactory::CreateGameMsg("a", "{}");
  auto alone = NetMsgFactory::CreateGameMsg("alone", "{}");
  alone->canBatch = false;
  auto get = NetMsgFactory::CreateGetNetMsg("req", "g");
  auto after = NetMsgFactory::CreateGameMsg("b", "{}");
  for (const auto& msg : {carrier, alone, get, after}) client.Enqueue(msg);
  client.SendStep();
  // "a" opens a batch and becomes its carrier, "alone" may not be batched and starts by itself,
  // and the GET stops the walk. "b" could have joined the batch but stands behind the GET, so it
  // stays queued. The carrier comes last in the receive list because its batch is sent after the
  // walk has ended.
  EXPECT_EQ(client.receiveList(), (std::vector<HttpNetMsgPtr>{alone, carrier}));
  EXPECT_EQ(client.sendList(), (std::vector<HttpNetMsgPtr>{get, after}));
  // A carrier that found no companion goes out as a plain message with no batch attached.
  EXPECT_FALSE(carrier->batchMsg.has_value());
  // Nothing new starts while requests await their answers.
  client.SendStep();
  EXPECT_EQ(client.sendList().size(), 2u);
  // Drops the requests in flight; with them still waiting, the next send step would start nothing.
  client.Clear();

  // A GET at the head with no carrier starts alone and ends the step.
  client.Enqueue(get);
  client.Enqueue(after);
  client.SendStep();
  EXPECT_EQ(client.receiveList(), (std::vector<HttpNetMsgPtr>{get}));
  EXPECT_EQ(client.sendList(), (std::vector<HttpNetMsgPtr>{after}));
  client.Clear();
  ResetOnlineGlobals();
}

}  // namespace
}  // namespace Vantor::testing
