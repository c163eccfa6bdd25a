#pragma once

// The working records a level file turns into, and the literal keys they carry. Scripts, the board builder
// and the level checker read these records by key, so every key text below is fixed.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

/// A board has at most this many columns and rows; the predefined drops hold one list per column.
inline constexpr int32_t kLevelFileMaxColumn = 20;

/// Keys of the level records.
namespace LevelKey {
// one grid cell
inline constexpr const char* tiledId = "tiledId";
inline constexpr const char* grass = "grass";
inline constexpr const char* icecream = "icecream";
inline constexpr const char* windupPaint = "windupPaint";
inline constexpr const char* chain = "chain";
inline constexpr const char* glass = "glass";
inline constexpr const char* jelly = "jelly";
inline constexpr const char* mapJigsaw = "mapJigsaw";
inline constexpr const char* cape = "cape";
inline constexpr const char* fillType = "fillType";
// one random set
inline constexpr const char* ids = "ids";
inline constexpr const char* cols = "cols";
inline constexpr const char* Ratios = "Ratios";
inline constexpr const char* CreateRatio = "CreateRatio";
// one wind-up paint
inline constexpr const char* Id = "Id";
inline constexpr const char* ColorId = "ColorId";
inline constexpr const char* CellCount = "CellCount";
inline constexpr const char* Target = "Target";
inline constexpr const char* MinX = "MinX";
inline constexpr const char* MinY = "MinY";
inline constexpr const char* Width = "Width";
inline constexpr const char* Height = "Height";
inline constexpr const char* Order = "Order";
}  // namespace LevelKey

/// A small map that keeps its keys in insertion order; setting an existing key keeps its place.
/// Level records are iterated into files, scripts and logs, so their order must never depend on hashing.
template <typename K, typename V>
class RecordMap {
 public:
  using Entry = std::pair<K, V>;

  RecordMap() = default;
  RecordMap(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }

  template <typename Q>
  const V* Find(const Q& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  template <typename Q>
  V* Find(const Q& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  template <typename Q>
  bool Contains(const Q& key) const {
    return Find(key) != nullptr;
  }
  /// The stored value, or `fallback` when the key is not stored.
  template <typename Q>
  V Get(const Q& key, V fallback = V{}) const {
    const V* v = Find(key);
    return v ? *v : fallback;
  }
  void Set(const K& key, V value) {
    if (V* v = Find(key))
      *v = std::move(value);
    else
      entries_.emplace_back(key, std::move(value));
  }
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const RecordMap& other) const = default;

 private:
  std::vector<Entry> entries_;
};

/// A column and row pair: the board size (x = width, y = height) or an offset inside a multi-cell shape.
struct GridPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const GridPoint&) const = default;
};

/// One cell: "tiledId" and its layers, keyed as in LevelKey.
using LevelCellRecord = RecordMap<std::string, int32_t>;
/// Every cell in file order: row by row, row 0 first.
using LevelGridRecord = std::vector<LevelCellRecord>;
/// Piece type to the count the level asks for.
using LevelTargetRecord = RecordMap<int32_t, int32_t>;
/// Per column, the tile ids that drop into it first (an empty list: none).
using LevelPredefinedRecord = std::array<std::vector<int32_t>, kLevelFileMaxColumn>;
/// One set: "ids", "cols", "Ratios" and "CreateRatio".
using LevelSetInfo = RecordMap<std::string, std::vector<int32_t>>;
/// Set name in lower case to its record.
using LevelSetRecord = RecordMap<std::string, LevelSetInfo>;
/// One wind-up paint: its nine values keyed as in LevelKey.
using LevelWindupPaintRecord = RecordMap<std::string, int32_t>;
/// Wheel key 1..6 to its weight.
using LevelWheelRecord = RecordMap<int32_t, int32_t>;

}  // namespace Vantor
