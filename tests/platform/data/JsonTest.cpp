/*
 * Covers parsing, writing and typed reads of JSON. Parsing gives an empty result and one logged
 * error on broken text. Typed reads fall back to the caller's default, quietly for a missing or
 * null member and with an error for a member of the wrong kind, so the tests check the log along
 * with the value.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {
namespace {

TEST(JsonTest, ParsesOrLogsAndGivesNothing) {
  LogCapture capture;
  // The three leading bytes are a UTF-8 byte order mark, which the parser has to skip without
  // complaint.
  const auto doc = JsonUtils::Parse("\xEF\xBB\xBF{\"a\": [1, 2]}", "data_config.json");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["a"][1], 2);
  EXPECT_TRUE(capture.entries().empty());

  // The last text is well formed except for a byte that is not valid UTF-8.
  for (std::string_view broken : {"", "{\"a\": ", "{\"a\": 1,}", "[1 2]", "{\"s\": \"\xff\"}"}) {
    LogCapture failures;
    EXPECT_FALSE(JsonUtils::Parse(broken, "data_config.json")) << broken;
    EXPECT_FALSE(JsonUtils::ParseOrdered(broken, "data_config.json")) << broken;
    const auto errors = failures.Texts(LogType::Error);
    // One error comes from Parse and one from ParseOrdered.
    ASSERT_EQ(errors.size(), 2u) << broken;
    EXPECT_EQ(errors[0].rfind("data_config.json: JSON parse error: ", 0), 0u) << errors[0];
  }
}

TEST(JsonTest, OrderedDocumentsWriteMembersInInsertionOrder) {
  OrderedJson record;
  record["zeta"] = 1;
  record["alpha"] = "x";
  record["mid"] = {{"b", 2}, {"a", 1}};
  EXPECT_EQ(JsonUtils::Dump(record), R"({"zeta":1,"alpha":"x","mid":{"b":2,"a":1}})");
  EXPECT_EQ(JsonUtils::Get<int32_t>(record, "zeta", 0), 1);
  EXPECT_EQ(JsonUtils::GetString(record, "alpha"), "x");
  EXPECT_EQ(JsonUtils::Dump(*JsonUtils::ParseOrdered(R"({"z":1,"a":2})", "t")), R"({"z":1,"a":2})");
  // The plain document type sorts its members by name, so the same text comes back with a before
  // z.
  EXPECT_EQ(JsonUtils::Dump(*JsonUtils::Parse(R"({"z":1,"a":2})", "t")), R"({"a":2,"z":1})");
  // Text from outside may hold broken UTF-8; writing it must not throw.
  Json bad = std::string("ok\xff");
  // The invalid byte is replaced by U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(JsonUtils::Dump(bad), "\"ok\xEF\xBF\xBD\"");
}

TEST(JsonTest, TypedReadsGiveTheDefaultForMissingOrWrongMembers) {
  const auto doc = *JsonUtils::Parse(R"({
    "id": 12, "big": 3000000000, "whole": 3.0, "half": 2.5, "neg": -7, "huge": 1e300,
    "name": "gem", "on": true, "scale": 1.25, "none": null, "list": [1]
  })",
                                     "t");
  LogCapture capture;
  EXPECT_EQ(JsonUtils::Get<int32_t>(doc, "id", 0), 12);
  EXPECT_EQ(JsonUtils::Get<int64_t>(doc, "big", 0), 3000000000);
  // A number written with a fraction still reads as an integer when it is whole; 2.5 is refused
  // below.
  EXPECT_EQ(JsonUtils::Get<int32_t>(doc, "whole", 0), 3);
  EXPECT_EQ(JsonUtils::Get<int32_t>(doc, "neg", 0), -7);
  EXPECT_EQ(JsonUtils::Get<float>(doc, "scale", 0.0f), 1.25f);
  EXPECT_EQ(JsonUtils::Get<double>(doc, "id", 0.0), 12.0);
  EXPECT_EQ(JsonUtils::GetString(doc, "name"), "gem");
  EXPECT_TRUE(JsonUtils::Get<bool>(doc, "on", false));
  EXPECT_EQ(JsonUtils::Get<int32_t>(doc, "missing", 5), 5);
  EXPECT_EQ(JsonUtils::Get<int32_t>(doc, "none", 6), 6);
  EXPECT_TRUE(capture.entries().empty());

  // As int32_t, 3000000000 is above the maximum of 2147483647, and a bool does not count as a
  // number.
  const struct { std::string_view key; } wrong[] = {{"big"}, {"half"}, {"huge"}, {"name"}, {"list"}, {"on"}};
  for (const auto& c : wrong) {
    LogCapture failures;
    EXPECT_EQ(JsonUtils::Get<int32_t>(doc, c.key, -1), -1) << c.key;
    ASSERT_EQ(failures.Count(LogType::Error), 1u) << c.key;
    EXPECT_NE(failures.Texts(LogType::Error)[0].find(c.key), std::string::npos);
  }
  LogCapture failures;
  EXPECT_EQ(JsonUtils::GetString(doc, "id", "dflt"), "dflt");
  EXPECT_FALSE(JsonUtils::Get<bool>(doc["list"], "x", false));  // not an object
  EXPECT_EQ(failures.Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace Vantor::platform
