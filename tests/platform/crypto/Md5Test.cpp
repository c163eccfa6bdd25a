/*
 * Checks MD5 against known digests in memory, then from a file. The in-memory hash serves as the
 * reference for the file hash, so the generated content needs no listed digest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "CryptoTestUtil.h"
#include "platform/crypto/Md5.h"

namespace Vantor::platform {
namespace {

// Expected digests computed once with `printf '%s' TEXT | md5sum`.
struct Md5Case {
  std::string_view text;
  std::string_view hex;
};
constexpr Md5Case kKnownAnswers[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    {"\xe6\xb6\x88\xe9\x99\xa4\xe6\xb8\xb8\xe6\x88\x8f", "cc46b31b8b39e73bf5363a3f0e0a21bc"},
};

TEST(Md5Test, MatchesMd5sum) {
  for (const auto& c : kKnownAnswers) {
    EXPECT_EQ(Md5::ToHex(Md5::Hash(c.text), false), c.hex);
    EXPECT_EQ(Md5::Hash(test::Bytes(c.text)), Md5::Hash(c.text));
  }
  EXPECT_EQ(Md5::ToHex(Md5::Hash("abc"), true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5Test, HashesFilesAcrossReadPiecesAndReportsMissingOnes) {
  // The process id keeps test processes running at once out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("vantor_md5_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "big.bin";
  // 204807 bytes is odd, so reading in pieces of any even size leaves a short last piece.
  std::string content(200 * 1024 + 7, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 31 + 7);
  // The temporary stream closes at the end of this statement, so the content is on file before
  // HashFile opens it.
  std::ofstream(path, std::ios::binary) << content;

  const auto digest = Md5::HashFile(path);
  ASSERT_TRUE(digest);
  EXPECT_EQ(*digest, Md5::Hash(content));

  std::string error;
  EXPECT_FALSE(Md5::HashFile(dir / "missing.bin", &error));
  EXPECT_NE(error.find("missing.bin"), std::string::npos);
  EXPECT_FALSE(Md5::HashFile(dir, &error));  // a folder is not a file
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Vantor::platform
