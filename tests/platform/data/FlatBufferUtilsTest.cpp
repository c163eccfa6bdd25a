/*
 * Builds one small finished buffer and checks that a typed root is given out when identifier and
 * structure hold. Broken variants, mostly cut or altered copies of that buffer, must give null and
 * log one error that starts with the caller's name for the data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SampleTable_generated.h"
#include "platform/core/Log.h"
#include "platform/data/FlatBufferUtils.h"

namespace Vantor::platform {
namespace {

std::vector<uint8_t> SampleBuffer() {
  flatbuffers::FlatBufferBuilder builder;
  // String and vector are created before the table, because FlatBuffers cannot build them while a
  // table is open.
  const auto name = builder.CreateString("level 7");
  const auto values = builder.CreateVector(std::vector<int32_t>{3, 1, 4});
  builder.Finish(test::CreateSampleTable(builder, name, values), "vtst");
  // The bytes are copied out because the builder frees its memory on return.
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(FlatBufferUtilsTest, ReadsAVerifiedBufferWithItsIdentifier) {
  const auto buffer = SampleBuffer();
  EXPECT_TRUE(FlatBufferUtils::HasIdentifier(buffer, "vtst"));
  EXPECT_FALSE(FlatBufferUtils::HasIdentifier(buffer, "vtrx"));
  const auto* root = FlatBufferUtils::VerifiedRoot<test::SampleTable>(buffer, "vtst", "sample");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name()->str(), "level 7");
  ASSERT_EQ(root->values()->size(), 3u);
  EXPECT_EQ(root->values()->Get(2), 4);
  EXPECT_NE(FlatBufferUtils::VerifiedRoot<test::SampleTable>(buffer, "", "sample"), nullptr);
}

TEST(FlatBufferUtilsTest, RefusesBrokenBuffersWithALoggedReason) {
  const auto good = SampleBuffer();
  std::vector<uint8_t> wrongOffset = good;
  // Bytes 0 to 3 hold the root offset in little-endian order, so this low byte makes it at least
  // 240.
  wrongOffset[0] = 0xF0;  // root offset far past the end
  std::vector<uint8_t> garbage(64, 0xAB);
  // The identifier sits at bytes 4 to 7; with it in place the garbage gets past that check and
  // reaches the verifier.
  std::memcpy(garbage.data() + 4, "vtst", 4);
  const struct {
    std::vector<uint8_t> bytes;
    std::string_view identifier;
    std::string_view reason;
  } cases[] = {
      {{}, "vtst", "size"},
      {{good.begin(), good.begin() + 6}, "vtst", "size"},
      {good, "vtrx", "identifier"},
      {{good.begin(), good.end() - 8}, "vtst", "verify"},
      {wrongOffset, "vtst", "verify"},
      {garbage, "vtst", "verify"},
  };
  for (const auto& c : cases) {
    LogCapture capture;
    EXPECT_EQ(FlatBufferUtils::VerifiedRoot<test::SampleTable>(c.bytes, c.identifier, "level_7.bytes"), nullptr);
    const auto errors = capture.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << c.reason;
    EXPECT_EQ(errors[0].rfind("level_7.bytes: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace Vantor::platform
