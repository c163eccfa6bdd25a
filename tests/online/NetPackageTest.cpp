/*
 * Checks how the texts of server answers become a NetPackage. A login answer gives one result with
 * the id "login"; a game answer gives one for each object in its msg_list. A text that cannot be
 * read gives no package, and NetResult::Failure stands for a request that failed in transport.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "online/NetResult.h"

namespace Vantor {
namespace {

using Json = nlohmann::ordered_json;

TEST(NetPackageTest, AFailedLoginCarriesItsStatusCodeAndMessage) {
  // The 200 is the HTTP code; the status 500 in the body is what the result reports. The error
  // code stands beside data, but the message is inside it.
  const auto package = NetPackage::ReadLoginAnswer(200, R"({"status":500,"err_code":42,"data":{"err_message":"x"}})");
  ASSERT_TRUE(package.has_value());
  ASSERT_EQ(package->results.size(), 1u);
  const NetResult& result = package->results[0];
  EXPECT_EQ(result.Id, "login");
  EXPECT_EQ(result.ResponseCode, 500);
  EXPECT_EQ(result.ServerCode, 42);
  EXPECT_EQ(result.ErrorMsg, "x");
  EXPECT_FALSE(result.IsSuccess());
  EXPECT_EQ(package->RefreshToken, "");
}

TEST(NetPackageTest, ASuccessfulLoginHandsOnItsDataAndToken) {
  const auto package =
      NetPackage::ReadLoginAnswer(200, R"({"status":200,"data":{"id":"u1","level":4,"refresh_token":"t9"}})");
  ASSERT_TRUE(package.has_value());
  const NetResult& result = package->results.at(0);
  EXPECT_TRUE(result.IsSuccess());
  // The token is copied out, not removed: the result's data still holds it. In a login it is read
  // from data, in a game answer from the top level.
  EXPECT_EQ(result.ResultData, Json::parse(R"({"id":"u1","level":4,"refresh_token":"t9"})"));
  EXPECT_EQ(package->RefreshToken, "t9");
  // A failed login without a message object: no message, no token.
  const auto failed = NetPackage::ReadLoginAnswer(200, R"({"status":403,"err_code":7,"data":"nope"})");
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->results.at(0).ErrorMsg, "");
  EXPECT_EQ(failed->results.at(0).ResponseCode, 403);
}

TEST(NetPackageTest, EachResultOfAGameAnswerIsReadInOrder) {
  const auto package = NetPackage::ReadReqAnswer(200, R"({"refresh_token":"t2","msg_list":[
      {"id":"a","status":200,"data":{"n":1},"err_code":9,"err_message":"ignored"},
      {"id":"b","status":400,"err_code":1015,"err_message":"stale"},
      7,
      {"id":"c","status":500,"data":[1],"err_code":3}]})");
  ASSERT_TRUE(package.has_value());
  EXPECT_EQ(package->RefreshToken, "t2");
  ASSERT_EQ(package->results.size(), 3u);  // the element that is no object is skipped
  struct Expected {
    std::string id;
    int32_t code, server;
    std::string message;
    Json data;
  };
  // A missing data member leaves JSON null, as in "b", and a missing message an empty text, as in
  // "c". A failed result still keeps its data.
  const Expected expected[] = {
      {"a", 200, 0, "", Json::parse(R"({"n":1})")},  // err_code and err_message are read only on a failure
      {"b", 400, 1015, "stale", Json()},
      {"c", 500, 3, "", Json::parse("[1]")},
  };
  // The fixed bound relies on the ASSERT above, which ends the test if there are not three
  // results.
  for (size_t i = 0; i < 3; ++i) {
    const NetResult& r = package->results[i];
    EXPECT_EQ(r.Id, expected[i].id);
    EXPECT_EQ(r.ResponseCode, expected[i].code) << r.Id;
    EXPECT_EQ(r.ServerCode, expected[i].server) << r.Id;
    EXPECT_EQ(r.ErrorMsg, expected[i].message) << r.Id;
    EXPECT_EQ(r.ResultData, expected[i].data) << r.Id;
  }
  // The lookup goes by id alone, so the failed "b" counts as present.
  EXPECT_TRUE(package->HasResult("b"));
  EXPECT_FALSE(package->HasResult("echo_reload"));
}

TEST(NetPackageTest, AnAnswerThatCannotBeReadGivesNoPackage) {
  // For a game answer a readable object is not enough: msg_list has to be there and be a list.
  for (const char* text : {"<html>busy</html>", "", "[1]", R"({"status":200})", R"({"msg_list":{}})"})
    EXPECT_FALSE(NetPackage::ReadReqAnswer(200, text).has_value()) << text;
  for (const char* text : {"<html>busy</html>", "", "[]"})
    EXPECT_FALSE(NetPackage::ReadLoginAnswer(200, text).has_value()) << text;
}

TEST(NetPackageTest, AFailureResultHoldsTheTransportErrorAndAnEmptyText) {
  const NetResult result = NetResult::Failure("a", 0, "Timeout was reached");
  EXPECT_EQ(result.ResponseCode, 0);
  // The server code is -1 here, while a successful result has 0, so the two can be told apart.
  EXPECT_EQ(result.ServerCode, -1);
  EXPECT_EQ(result.ErrorMsg, "Timeout was reached");
  // The data is an empty JSON text, not the null that an answer without data leaves.
  EXPECT_EQ(result.ResultData, Json(""));
  EXPECT_FALSE(result.IsSuccess());
}

}  // namespace
}  // namespace Vantor
