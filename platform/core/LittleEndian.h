#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vantor::platform {

/// Appends 32-bit integers to a byte buffer, least significant byte first. The buffer is the caller's.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(bits >> shift));
  }

 private:
  std::vector<uint8_t>& out_;
};

/// Reads 32-bit little-endian integers from bytes that came from outside. A read past the end answers 0 and
/// marks the reader failed for good, so a format reads on and checks `failed()` once; `left()` lets a reader
/// weigh a stored count against the bytes that remain before it allocates anything.
class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int32_t Int32() {
    if (failed_ || bytes_.size() - offset_ < 4) {
      failed_ = true;
      return 0;
    }
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes_[offset_ + static_cast<size_t>(i)]) << (8 * i);
    offset_ += 4;
    return static_cast<int32_t>(bits);
  }
  size_t left() const { return failed_ ? 0 : bytes_.size() - offset_; }
  bool failed() const { return failed_; }
  /// Marks the reader failed (the format found a value it refuses).
  void Fail() { failed_ = true; }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  bool failed_ = false;
};

}  // namespace Vantor::platform
