/*
 * Compares what a level asks for with the pieces it can supply. CheckLevelData counts the loaded
 * level's grid and predefined drops, while CheckRuntime counts the running board and its waiting
 * pieces; both tally into the shared gemStoneCount_, which CheckCount then reads, so counting has
 * to finish before any target is judged. Each of the two clears the tally first, so the counts
 * belong to whichever ran last.
 */
#include "assets/LevelDataChecker.h"

#include <algorithm>
#include <limits>

#include "assets/Const.h"
#include "assets/LevelManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

namespace {

using platform::Format;
using platform::Log;
using G = Const::GemstoneType;
using T = Const::TiledId;

constexpr int32_t N(G type) { return static_cast<int32_t>(type); }
constexpr int32_t N(T tile) { return static_cast<int32_t>(tile); }

// The set names the Set1..Set3 tiles refer to.
constexpr const char* kSetNames[] = {"set1", "set2", "set3"};

}  // namespace

// previous_ takes the old instance_ before the body overwrites it, which links the new checker in
// front of the older ones.
LevelDataChecker::LevelDataChecker(const LevelManager& levels, ILogCollector* collector)
    : levels_(levels), collector_(collector ? collector : &ownCollector_), previous_(instance_) {
  instance_ = this;
}

// Walking by the address of each link lets the newest checker and an inner one be removed alike:
// with C, B, A alive, destroying B sets C's previous_ to A, and destroying C sets instance_ to B.
LevelDataChecker::~LevelDataChecker() {
  // The living checkers form a chain from the newest; this one leaves it wherever it stands.
  for (LevelDataChecker** link = &instance_; *link != nullptr; link = &(*link)->previous_)
    if (*link == this) {
      *link = previous_;
      // *link may be null now, and the loop's step would go through it.
      break;
    }
}

const std::vector<int32_t>& LevelDataChecker::countTileIds() {
  static const std::vector<int32_t> ids = {
      1,   2,   3,   4,   5,   19,  10,  20,  30,  40,  50,  60,  21,  22,  23,  24,  25,  26,  27,         28, 29,
      31,  32,  33,  34,  35,  41,  43,  61,  63,  65,  67,  69,  45,  47,  89,  81,  91,  101, 82,         92, 102,
      83,  93,  103, 84,  94,  104, 85,  95,  105, 96,  49,  59,  115, 116, 117, 121, 86,  87,  88,         98, 108,
      109, 110, 126, 127, 136, 137, 138, 141, 146, 147, 148, 149, 150, 151, 152, 161, 154, 165, N(T::Bell), 135};
  return ids;
}

// Keyed by the wanted type. One BirdBox stands for 3 birds, while a single WizardHat covers any
// number of Pink. Types that name themselves yield their own pieces, such as 10 per RusDoll.
const RecordMap<int32_t, GemstoneProducer>& LevelDataChecker::producer() {
  static const RecordMap<int32_t, GemstoneProducer> table = {
      {N(G::Pink), {N(G::WizardHat), -1}},   {N(G::Bell), {N(G::BellBag), -1}},
      {N(G::Mail), {N(G::Mail), -1}},        {N(G::Cookie), {N(G::Cookie), -1}},
      {N(G::Bird), {N(G::BirdBox), 3}},      {N(G::ExplosiveBox), {N(G::ExplosiveBox), 8}},
      {N(G::RusDoll), {N(G::RusDoll), 10}},  {N(G::Cellar), {N(G::Cellar), 4}},
      {N(G::DropLamp), {N(G::DropLamp), 6}},
  };
  return table;
}

std::vector<std::string> LevelDataChecker::CheckLevelData() {
  std::vector<std::string> findings;
  findings_ = &findings;
  const int32_t level = levels_.currentLevel();
  Log::Info(Format("开始检查第{0}关数据", level));
  gemStoneCount_.clear();

  const GridPoint size = levels_.getGridSize();
  const LevelGridRecord grid = levels_.getGridData();
  for (int32_t row = 0; row < size.y; ++row) {
    for (int32_t column = 0; column < size.x; ++column) {
      // Cells are stored row by row: in a grid 9 wide, row 2, column 3 is index 21.
      const size_t index = static_cast<size_t>(row) * static_cast<size_t>(size.x) + static_cast<size_t>(column);
      if (index >= grid.size()) continue;
      for (const auto& [key, value] : grid[index]) {
        // The main tile is taken even when it is 0; any other layer needs a nonzero value, and the
        // fill type and wind-up paint entries are not pieces.
        const bool counted =
            key == LevelKey::tiledId || (key != LevelKey::fillType && key != LevelKey::windupPaint && value != 0);
        if (!counted) continue;
        CheckTileId(value, column, row);
        AddGemstoneCount(value);
      }
    }
  }
  const LevelPredefinedRecord predefined = levels_.getPredefinedData();
  for (size_t column = 0; column < predefined.size(); ++column) {
    for (int32_t id : predefined[column]) {
      // Waiting pieces have no row yet, so the error text shows -1 for it.
      CheckTileId(id, static_cast<int32_t>(column), -1);
      AddGemstoneCount(id);
    }
  }
  CheckWindup();
  CheckLevelTarget();
  Log::Info(Format("第{0}关检查结束", level));
  // findings is a local, so the pointer must not outlive this call: the public checks can also be
  // called on their own and reach Error.
  findings_ = nullptr;
  return findings;
}

void LevelDataChecker::CheckTileId(int32_t tiledId, int32_t x, int32_t y) {
  if (tiledId < N(T::Set1) || tiledId > N(T::Set3)) return;
  // Set1 to Set3 give 0 to 2, the index into kSetNames; the message adds 1 back.
  const int32_t set = tiledId - N(T::Set1);
  if (levels_.IsSetEmpty(kSetNames[set])) Error(Format("Find EmptySet{0} In Position:{1},{2}", set + 1, x, y));
}

void LevelDataChecker::AddGemstoneCount(int32_t tiledId) {
  const auto& ids = countTileIds();
  if (std::find(ids.begin(), ids.end(), tiledId) == ids.end()) return;
  ++gemStoneCount_[levels_.TiledIdToGemstoneType(tiledId)];
}

// Types in SetGemstoneTypes count as met without being tallied. Otherwise pieces already present
// are tried first, and only a remaining gap brings in the producer.
int32_t LevelDataChecker::CheckCount(int32_t type, int32_t count) const {
  if (count <= 0 || levels_.SetGemstoneTypes().contains(type)) return 0;
  const auto counted = [&](int32_t t) {
    const auto it = gemStoneCount_.find(t);
    return it == gemStoneCount_.end() ? 0 : it->second;
  };
  const int32_t a = counted(type);
  if (a >= count) return 0;
  const GemstoneProducer* made = producer().Find(type);
  if (!made) return count - a;
  const int32_t b = counted(made->GemstoneType);
  if (b > 0 && made->LimitCount == -1) return 0;
  if (b == 0 || made->LimitCount <= 0) return count - a;
  // In 64 bits: a level may ask for any count, and many producers times their yield must not wrap.
  int64_t shortfall = static_cast<int64_t>(count) - static_cast<int64_t>(b) * made->LimitCount;
  // Pieces of the type itself also help, unless they are the producers already multiplied. For 10
  // birds with 1 bird and 2 BirdBoxes, 10 - 6 - 1 leaves 3 missing; for 25 RusDoll with 2 present,
  // 25 - 20 leaves 5.
  if (made->GemstoneType != type) shortfall -= a;
  // A surplus is negative here and becomes 0, as with 5 birds wanted and 2 boxes: 5 - 6 = -1.
  return static_cast<int32_t>(std::clamp<int64_t>(shortfall, 0, std::numeric_limits<int32_t>::max()));
}

void LevelDataChecker::CheckWindup() {
  const auto paints = levels_.getWindupPaintData();
  if (!paints) return;
  for (const LevelWindupPaintRecord& paint : *paints) {
    int32_t type = 0;
    switch (paint.Get(LevelKey::ColorId)) {
      case N(T::BlueWindupPaint): type = N(G::Blue); break;
      case N(T::GreenWindupPaint): type = N(G::Green); break;
      case N(T::RedWindupPaint): type = N(G::Red); break;
      case N(T::YellowWindupPaint): type = N(G::Yellow); break;
      default: continue;  // other colours are not checked
    }
    if (CheckCount(type, paint.Get(LevelKey::Target)) > 0)
      Error(Format("窗帘目标数据不足, 窗帘Id:{0}", paint.Get(LevelKey::Id)));
  }
}

void LevelDataChecker::CheckLevelTarget() {
  for (const auto& [type, count] : levels_.getTargetData())
    if (count > 0 && CheckCount(type, count) > 0) Error(Format("通关目标数量不足, Type:{0}", type));
}

void LevelDataChecker::OnLevelStart() { errorTarget_.clear(); }

std::vector<int32_t> LevelDataChecker::CheckRuntime(const LevelRuntimeBoard& board) {
  gemStoneCount_.clear();
  for (int32_t id : board.pieceTileIds) AddGemstoneCount(id);
  for (const auto& column : board.fillInGemstoneList)
    for (int32_t id : column) AddGemstoneCount(id);

  std::vector<int32_t> reported;
  for (const auto& [type, count] : board.targetData) {
    if (count <= 0 || errorTarget_.contains(type) || levels_.SetGemstoneTypes().contains(type)) continue;
    const int32_t shortfall = CheckCount(type, count);
    if (shortfall <= 0) continue;
    // Remembering the type silences it on later calls until OnLevelStart clears the set.
    errorTarget_.insert(type);
    reported.push_back(type);
    LogCollectorParameters parameters;
    parameters.Append(LevelErrorLog::Level, std::to_string(board.level));
    parameters.Append(LevelErrorLog::GemstoneType, EnumToString(static_cast<G>(type)));
    parameters.Append(LevelErrorLog::Count, std::to_string(shortfall));
    collector_->SendHttpLog(LevelErrorLog::Type, parameters, LevelErrorLog::Category);
  }
  return reported;
}

// Outside CheckLevelData findings_ is null and the text is only logged.
void LevelDataChecker::Error(const std::string& text) {
  Log::Error(text);
  if (findings_) findings_->push_back(text);
}

}  // namespace Vantor
