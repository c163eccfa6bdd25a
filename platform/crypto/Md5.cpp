/*
 * Computes MD5 digests of memory, text and files through one builder that owns the OpenSSL
 * context: construct it, add data in order, finish once. File problems come back as an empty
 * result with a message, while OpenSSL faults throw, even out of HashFile.
 */
#include "platform/crypto/Md5.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/crypto/OpenSslContext.h"

namespace Vantor::platform {
namespace {

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Builds a digest piece by piece. MD5 ships in OpenSSL's default provider, so a failure here means a
// broken installation: that is an internal fault and throws rather than returning a wrong digest.
class Md5Builder {
 public:
  Md5Builder() : context_(EVP_MD_CTX_new()) {
    const EVP_MD* md5 = detail::FetchDigest("MD5");
    // If this throws, the unique_ptr member still frees the context, though the builder's own
    // destructor does not run.
    if (!context_ || md5 == nullptr || EVP_DigestInit_ex2(context_.get(), md5, nullptr) != 1) {
      throw std::runtime_error("MD5 is not available: " + detail::TakeOpenSslErrors());
    }
  }
  void Add(const void* data, size_t size) {
    if (EVP_DigestUpdate(context_.get(), data, size) != 1) {
      throw std::runtime_error("MD5 update failed: " + detail::TakeOpenSslErrors());
    }
  }
  // Ends the builder's use: OpenSSL accepts no further updates on the context until it is
  // initialised again.
  Md5::Digest Finish() {
    Md5::Digest digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1 || size != digest.size()) {
      throw std::runtime_error("MD5 final step failed: " + detail::TakeOpenSslErrors());
    }
    return digest;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context_;
};

}  // namespace

Md5::Digest Md5::Hash(std::span<const uint8_t> bytes) {
  Md5Builder builder;
  builder.Add(bytes.data(), bytes.size());
  return builder.Finish();
}

Md5::Digest Md5::Hash(std::string_view text) {
  return Hash(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<Md5::Digest> Md5::HashFile(const std::filesystem::path& path, std::string* error) {
  std::error_code code;
  // The error_code form reports a failed lookup as false instead of throwing. Directories are
  // turned away here too.
  if (!std::filesystem::is_regular_file(path, code)) {
    if (error) *error = "Could not find file '" + path.string() + "'";
    return std::nullopt;
  }
  auto file = FileReader::Open(path);
  if (!file) {
    if (error) *error = "Could not open file '" + path.string() + "'";
    return std::nullopt;
  }
  Md5Builder builder;
  // A fixed buffer keeps memory use independent of the file size; with full reads, 150,000 bytes
  // arrive as 65,536, 65,536 and 18,928.
  std::vector<uint8_t> buffer(64 * 1024);
  for (uint64_t offset = 0; offset < file->size();) {
    const auto got = file->ReadAt(offset, buffer);
    if (!got) {
      if (error) *error = "Could not read file '" + path.string() + "'";
      return std::nullopt;
    }
    // A read that yields nothing would leave offset unchanged and the loop would not end.
    if (*got == 0) break;
    builder.Add(buffer.data(), *got);
    offset += *got;
  }
  return builder.Finish();
}

// The qualifier matters: a plain ToHex would find this member first and call itself.
std::string Md5::ToHex(const Digest& digest, bool upperCase) { return platform::ToHex(digest, upperCase); }

bool Md5::IsDigestText(std::string_view text) { return IsLowerHex(text, 32); }

}  // namespace Vantor::platform
