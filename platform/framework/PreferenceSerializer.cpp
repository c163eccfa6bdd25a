/*
 * Converts the preference map to a flat byte run and back. Serialize walks the sorted map through
 * Writer, giving each value a kind byte that tells ReadValue how to decode it. Deserialize pulls
 * everything through one Reader, whose first error sticks, so callers may read several items
 * before they look at failed(). The result is all or nothing: after an error the entries read so
 * far are dropped.
 */
#include "platform/framework/PreferenceSerializer.h"

#include <bit>
#include <limits>

#include "platform/core/LittleEndian.h"

namespace Vantor::platform {
namespace {

// These numbers are written into the bytes, so changing one makes stored values unreadable or read
// as another kind.
enum class Kind : uint8_t { String = 1, Int = 2, Float = 3, Long = 4, Bool = 5, IntArray = 6 };

class Writer {
 public:
  void U8(uint8_t v) { out_.U8(v); }
  void U32(uint32_t v) { out_.U32(v); }
  void U64(uint64_t v) { out_.U64(v); }
  void Text(const std::string& text) {
    out_.U32(static_cast<uint32_t>(text.size()));
    out_.Bytes(text);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  // Writes into bytes_, which is therefore declared first and is what Take hands out.
  LittleEndianWriter out_{bytes_};
};

// Every read checks the bytes left first; the first failure sticks and names what was being read.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : in_(bytes) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  size_t left() const { return in_.left(); }
  size_t position() const { return in_.position(); }
  /// `at` is where the offending item starts; by default where reading stands.
  void Fail(std::string what) { Fail(std::move(what), position()); }
  // A later failure is often a result of the first, so only the first message is kept.
  void Fail(std::string what, size_t at) {
    if (error_.empty()) error_ = std::move(what) + " at byte " + std::to_string(at);
  }

  uint8_t U8(const char* what) { return Checked(1, what) ? in_.U8() : 0; }
  uint32_t U32(const char* what) { return Checked(4, what) ? in_.U32() : 0; }
  uint64_t U64(const char* what) { return Checked(8, what) ? in_.U64() : 0; }
  // The length is checked against the bytes left before the string is built, so a huge length
  // fails without a huge allocation.
  std::string Text(const char* what) {
    const uint32_t size = U32(what);
    if (failed()) return {};
    if (size > left()) {
      Fail(std::string(what) + " of " + std::to_string(size) + " bytes runs past the end");
      return {};
    }
    const std::span<const uint8_t> run = in_.Bytes(size);
    return std::string(reinterpret_cast<const char*>(run.data()), run.size());
  }

 private:
  // Once a read has failed, later ones return zero without moving on.
  bool Checked(size_t size, const char* what) {
    if (failed()) return false;
    if (size > left()) {
      Fail(std::string("the text ends inside ") + what);
      return false;
    }
    return true;
  }

  LittleEndianReader in_;
  std::string error_;
};

// A returned value does not prove success: a cut-short string or a bool of 2 still yields one,
// with the failure recorded in the reader. Callers must check failed() too.
std::optional<PreferenceValue> ReadValue(Reader& in) {
  const size_t kindAt = in.position();
  const uint8_t kind = in.U8("a value kind");
  if (in.failed()) return std::nullopt;
  switch (static_cast<Kind>(kind)) {
    case Kind::String: return PreferenceValue(in.Text("a string"));
    case Kind::Int: return PreferenceValue(static_cast<int32_t>(in.U32("an int")));
    case Kind::Float: return PreferenceValue(std::bit_cast<float>(in.U32("a float")));
    case Kind::Long: return PreferenceValue(static_cast<int64_t>(in.U64("a long")));
    case Kind::Bool: {
      const size_t at = in.position();
      const uint8_t v = in.U8("a bool");
      if (v > 1) in.Fail("a bool of " + std::to_string(v), at);
      return PreferenceValue(v == 1);
    }
    case Kind::IntArray: {
      const uint32_t count = in.U32("an array length");
      if (in.failed()) return std::nullopt;
      // Dividing avoids overflow: in 32 bits, 1073741825 * 4 wraps to 4 and would pass. With 10
      // bytes left, 10 / 4 allows 2 items and refuses 3. The check also precedes the allocation.
      if (count > in.left() / 4) {
        in.Fail("an array of " + std::to_string(count) + " ints runs past the end");
        return std::nullopt;
      }
      std::vector<int32_t> items(count);
      for (int32_t& item : items) item = static_cast<int32_t>(in.U32("an array item"));
      return PreferenceValue(std::move(items));
    }
  }
  // Reached only when no case matched; the position reported is that of the kind byte, not the one
  // after it.
  in.Fail("an unknown value kind " + std::to_string(kind), kindAt);
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> PreferenceSerializer::Serialize(const PreferenceValues& values) {
  Writer out;
  out.U32(static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    out.Text(key);
    if (const auto* s = std::get_if<std::string>(&value)) {
      out.U8(static_cast<uint8_t>(Kind::String));
      out.Text(*s);
    } else if (const auto* i = std::get_if<int32_t>(&value)) {
      out.U8(static_cast<uint8_t>(Kind::Int));
      out.U32(static_cast<uint32_t>(*i));
    } else if (const auto* f = std::get_if<float>(&value)) {
      out.U8(static_cast<uint8_t>(Kind::Float));
      // The bit pattern is stored, so negative zero and NaN come back as they were.
      out.U32(std::bit_cast<uint32_t>(*f));
    } else if (const auto* l = std::get_if<int64_t>(&value)) {
      out.U8(static_cast<uint8_t>(Kind::Long));
      out.U64(static_cast<uint64_t>(*l));
    } else if (const auto* b = std::get_if<bool>(&value)) {
      out.U8(static_cast<uint8_t>(Kind::Bool));
      out.U8(*b ? 1 : 0);
    } else {
      // The last alternative is assumed here. A type added to PreferenceValue needs its own
      // branch, or std::get throws.
      const auto& items = std::get<std::vector<int32_t>>(value);
      out.U8(static_cast<uint8_t>(Kind::IntArray));
      out.U32(static_cast<uint32_t>(items.size()));
      for (int32_t item : items) out.U32(static_cast<uint32_t>(item));
    }
  }
  return out.Take();
}

std::optional<PreferenceValues> PreferenceSerializer::Deserialize(std::span<const uint8_t> bytes, std::string* error) {
  Reader in(bytes);
  PreferenceValues values;
  const uint32_t count = in.U32("the entry count");
  // Each entry takes at least a key length, a kind and one value byte, so a count beyond that is a lie.
  if (!in.failed() && count > in.left() / 6)
    in.Fail("an entry count of " + std::to_string(count) + " runs past the end");
  // Points at the key inside the map; map nodes stay put as others are added, so it remains valid
  // through the loop.
  const std::string* previous = nullptr;
  for (uint32_t i = 0; i < count && !in.failed(); ++i) {
    const size_t keyAt = in.position();
    std::string key = in.Text("a key");
    if (in.failed()) break;
    // Strictly increasing, so "a" then "a" is refused like "b" then "a". A repeated key would
    // otherwise be silently ignored by the map.
    if (previous != nullptr && !(*previous < key)) {
      in.Fail("the key '" + key + "' is out of order or repeated", keyAt);
      break;
    }
    std::optional<PreferenceValue> value = ReadValue(in);
    if (in.failed() || !value) break;
    // The order check makes the end the right place for each key, so the insertion needs no
    // search.
    previous = &values.emplace_hint(values.end(), std::move(key), std::move(*value))->first;
  }
  if (!in.failed() && in.left() != 0) in.Fail(std::to_string(in.left()) + " bytes are left over");
  if (in.failed()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return values;
}

}  // namespace Vantor::platform
