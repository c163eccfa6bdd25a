#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// Appends integers and raw bytes to a byte buffer, least significant byte first. The buffer is the caller's.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t value) { out_.push_back(value); }
  void U32(uint32_t value) { Put(value, 4); }
  void U64(uint64_t value) { Put(value, 8); }
  void Int32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void Bytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  void Bytes(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }

 private:
  void Put(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  std::vector<uint8_t>& out_;
};

/// Reads little-endian integers and byte runs from bytes that came from outside. A read past the end answers 0
/// (or an empty run) and marks the reader failed for good, so a format reads on and checks `failed()` once;
/// `left()` lets a reader weigh a stored count against the bytes that remain before it allocates anything.
class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t U8() { return static_cast<uint8_t>(Take(1)); }
  uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
  uint64_t U64() { return Take(8); }
  int32_t Int32() { return static_cast<int32_t>(U32()); }
  /// The next `size` bytes, or an empty run (and the reader failed) when fewer are left.
  std::span<const uint8_t> Bytes(size_t size) {
    if (failed_ || size > bytes_.size() - offset_) {
      failed_ = true;
      return {};
    }
    const std::span<const uint8_t> run = bytes_.subspan(offset_, size);
    offset_ += size;
    return run;
  }
  size_t left() const { return failed_ ? 0 : bytes_.size() - offset_; }
  /// Where the next read starts.
  size_t position() const { return offset_; }
  bool failed() const { return failed_; }
  /// Marks the reader failed (the format found a value it refuses).
  void Fail() { failed_ = true; }

 private:
  uint64_t Take(size_t size) {
    const std::span<const uint8_t> run = Bytes(size);
    uint64_t bits = 0;
    for (size_t i = 0; i < run.size(); ++i) bits |= static_cast<uint64_t>(run[i]) << (8 * i);
    return bits;
  }

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  bool failed_ = false;
};

}  // namespace Vantor::platform
