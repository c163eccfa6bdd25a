/*
 * Packs Lua scripts into one block of bytes and unpacks it again. CollectFolder turns a folder
 * into named entries, Encode writes them out, and Decode reads them back through BlockReader,
 * which checks each stored length against the bytes that remain. The layout is the magic, an entry
 * count, then for each entry a name and a content, each preceded by its 32-bit little-endian
 * length. Decode and CollectFolder report failure by returning nullopt, with a text for callers
 * that passed an error string.
 */
#include "platform/script/ScriptContainer.h"

#include <algorithm>
#include <map>
#include <span>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/LittleEndian.h"

namespace Vantor::platform {

namespace {

// 1,048,576 entries; Decode refuses a higher count even when the input is long enough for it.
constexpr size_t kMaxEntries = 1u << 20;

// A null error means the caller does not want the text, which is then dropped.
void Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

void Bytes(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

/// Walks the stored blocks of outside bytes; any read past the end fails the walk for good.
class BlockReader {
 public:
  // offset must not lie beyond the end of bytes, as subspan and left() rely on it. Decode ensures
  // this by checking the magic first, and the methods move offset_ only over bytes they have found
  // to be there.
  BlockReader(std::span<const uint8_t> bytes, size_t offset) : bytes_(bytes), offset_(offset) {}
  int32_t Int32() {
    LittleEndianReader reader(bytes_.subspan(offset_));
    const int32_t value = reader.Int32();
    if (reader.failed())
      failed_ = true;
    else
      offset_ += 4;
    return value;
  }
  /// A stored length and that many bytes.
  bool Block(std::vector<uint8_t>& out) {
    // With a stored length of 5 and 3 bytes left, the block fails and out is untouched. A length
    // of 0 is valid and gives an empty block. The sign is tested before the cast, which would turn
    // a negative length into a huge one.
    const int32_t length = Int32();
    if (failed_ || length < 0 || static_cast<size_t>(length) > left()) {
      failed_ = true;
      return false;
    }
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset_);
    out.assign(first, first + length);
    offset_ += static_cast<size_t>(length);
    return true;
  }
  size_t left() const { return bytes_.size() - offset_; }
  bool failed() const { return failed_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_;
  bool failed_ = false;
};

}  // namespace

// The writer and Bytes append to the same vector, so the order of the calls is the layout that
// Decode expects.
std::vector<uint8_t> ScriptContainer::Encode(const std::vector<ScriptContainerEntry>& entries) {
  std::vector<uint8_t> out;
  Bytes(out, kMagic);
  LittleEndianWriter writer(out);
  writer.Int32(static_cast<int32_t>(entries.size()));
  for (const ScriptContainerEntry& entry : entries) {
    writer.Int32(static_cast<int32_t>(entry.name.size()));
    Bytes(out, entry.name);
    writer.Int32(static_cast<int32_t>(entry.content.size()));
    out.insert(out.end(), entry.content.begin(), entry.content.end());
  }
  return out;
}

std::optional<std::vector<ScriptContainerEntry>> ScriptContainer::Decode(const std::vector<uint8_t>& bytes,
                                                                         std::string* error) {
  const std::span<const uint8_t> all(bytes);
  if (all.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), all.begin())) {
    Fail(error, "not a script container (no \"VLSC\" at its start)");
    return std::nullopt;
  }
  BlockReader reader(all, kMagic.size());
  // The count is checked before the vector is sized by it, so a short input cannot ask for a huge
  // allocation. Two lengths take 8 bytes: with 20 bytes left, a count of 2 passes and 3 is
  // refused.
  const int32_t count = reader.Int32();
  // Every entry takes at least its two lengths.
  if (reader.failed() || count < 0 || static_cast<size_t>(count) > kMaxEntries ||
      static_cast<size_t>(count) > reader.left() / 8) {
    Fail(error, "script container: bad entry count");
    return std::nullopt;
  }
  std::vector<ScriptContainerEntry> entries(static_cast<size_t>(count));
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<uint8_t> name;
    if (!reader.Block(name) || !reader.Block(entries[i].content)) {
      Fail(error, "script container: entry " + std::to_string(i) + " runs past the end of the file");
      return std::nullopt;
    }
    entries[i].name.assign(name.begin(), name.end());
  }
  // The entries must use up the input exactly; extra bytes make the whole container invalid.
  if (reader.left() != 0) {
    Fail(error, "script container: bytes left after the last entry");
    return std::nullopt;
  }
  return entries;
}

// Flattens a relative path into one name: "ui/menu.lua" gives "LuaScripts-ui-menu.lua.bytes".
// Different paths can meet in one name, as "ui-menu.lua" gives the same, which is why
// CollectFolder looks for duplicates.
std::string ScriptContainer::EntryName(const std::filesystem::path& relative) {
  std::filesystem::path stem = relative;
  if (stem.extension() == ".lua") stem.replace_extension();
  std::string joined;
  for (const auto& part : stem) {
    if (!joined.empty()) joined += '-';
    joined += part.string();
  }
  return "LuaScripts-" + joined + ".lua.bytes";
}

// Takes the .lua files of the folder and its subfolders. A folder without any gives an empty list,
// not a failure; one unreadable file or one name clash fails the whole collection.
std::optional<std::vector<ScriptContainerEntry>> ScriptContainer::CollectFolder(const std::filesystem::path& folder,
                                                                                std::string* error) {
  namespace fs = std::filesystem;
  std::error_code code;
  if (!fs::is_directory(folder, code)) {
    Fail(error, "no script folder " + folder.string());
    return std::nullopt;
  }
  // The sorted map makes the entry order independent of the order in which the file system lists
  // the files, so the same files pack in the same order.
  std::map<std::string, fs::path> files;  // relative path -> file, in byte order of the relative path
  for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    if (it->is_regular_file(code) && it->path().extension() == ".lua")
      files.emplace(fs::relative(it->path(), folder).generic_string(), it->path());
  }
  if (code) {
    Fail(error, "cannot list " + folder.string() + ": " + code.message());
    return std::nullopt;
  }
  std::vector<ScriptContainerEntry> entries;
  std::map<std::string, std::string> seen;  // entry name -> the file that gave it
  for (const auto& [relative, path] : files) {
    std::string name = EntryName(relative);
    // emplace leaves an existing entry alone and returns it, so where->second is the earlier file
    // and the message can name both.
    if (auto [where, fresh] = seen.emplace(name, relative); !fresh) {
      Fail(error, "scripts " + where->second + " and " + relative + " both pack as " + name);
      return std::nullopt;
    }
    std::string readError;
    auto bytes = ReadWholeFileBytes(path, &readError);
    if (!bytes) {
      Fail(error, readError);
      return std::nullopt;
    }
    // name can be moved from here because seen holds its own copy.
    entries.push_back({std::move(name), std::move(*bytes)});
  }
  return entries;
}

}  // namespace Vantor::platform
