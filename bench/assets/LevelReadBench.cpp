// Reading a full-size (20 x 20) level: what a level start pays for the level file.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "assets/LevelDataReader.h"
#include "assets/LevelEditorWriter.h"

namespace {

using Vantor::LevelDataReader;

// A 20 x 20 board with a layer on every other cell, two sets, drops, paints, doors and weights.
std::vector<uint8_t> BigLevel() {
  constexpr int kSide = 20;
  nlohmann::json doc;
  doc["size"] = {kSide, kSide};
  doc["MoveNum"] = 30;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int column = i % kSide, row = i / kSide;
    doc["items"].push_back(14);
    // Starts as an object because a default json value is null, and a cell without layers, such as
    // i = 5, would then be pushed as null.
    nlohmann::json cell = nlohmann::json::object();
    if (row == kSide - 1) cell["fill"] = 1;
    // The layers overlap: grass falls on 200 cells and chain on 134, and every sixth cell carries
    // both.
    if (i % 2 == 0) cell["grass"] = 31;
    if (i % 3 == 0) cell["chain"] = 149;
    if (column < 4 && row < 4) cell["jelly"] = 156;
    // Pushed even when empty, so that items and cellData both hold 400 entries and index i means
    // the same cell in each, for example i = 47 is column 7, row 2.
    doc["cellData"].push_back(cell);
  }
  doc["TargetData"] =
      nlohmann::json::parse(R"([{"gemstoneType": 13, "count": 200}, {"gemstoneType": 1, "count": 50}])");
  // The two column lists split 1 to 20 between the sets without overlap. They are written out, so
  // a change of kSide has to be carried over here by hand.
  doc["SetData"] = nlohmann::json::parse(R"([
      {"name": "set1", "items": [1, 2, 3, 4], "cols": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "CreateRatio": 100},
      {"name": "set2", "items": [1, 2, 3, 5], "cols": [11, 12, 13, 14, 15, 16, 17, 18, 19, 20], "CreateRatio": 100}])");
  for (int x = 1; x <= kSide; ++x) doc["PredefinedData"].push_back({{"x", x}, {"y", 12}, {"tiledId", 40}});
  doc["windupPaintData"] = nlohmann::json::parse(
      R"([{"Id": 1, "ColorId": 111, "Target": 12, "CellCount": 6, "Width": 3, "Height": 2, "MinX": 3, "MinY": 3}])");
  doc["safeData"] = nlohmann::json::parse(
      R"([{"id": 1, "order": 1, "width": 2, "height": 2, "minX": 1, "minY": 4, "target": [{"type": 1, "count": 6}]}])");
  // Pairs that each start with a string make a JSON object, while the plain numbers of wheelRatios
  // below make an array.
  doc["giftRatios"] = {{"50", 1}, {"40", 2}, {"30", 3}, {"20", 4}, {"10", 5}};
  doc["wheelRatios"] = {1, 2, 3, 4, 5, 6};
  return Vantor::LevelEditorWriter::BuildLevelDocument(doc).value();
}

// The level is built once outside the timed loop, and one reader takes the same bytes again on
// every pass.
void BM_LoadLevel20x20(benchmark::State& state) {
  const auto bytes = BigLevel();
  LevelDataReader reader;
  for (auto _ : state) benchmark::DoNotOptimize(reader.loadLevelData(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadLevel20x20);

void BM_ReadGridRecords20x20(benchmark::State& state) {
  LevelDataReader reader;
  // The load stays outside the loop, so only the building of the grid records is timed.
  reader.loadLevelData(BigLevel());
  for (auto _ : state) benchmark::DoNotOptimize(reader.getGridData());
}
BENCHMARK(BM_ReadGridRecords20x20);

// Load, then every record a level start asks for.
void BM_LoadAndReadAllRecords20x20(benchmark::State& state) {
  const auto bytes = BigLevel();
  LevelDataReader reader;
  for (auto _ : state) {
    // Loading inside the loop makes every pass read its records after a new load, as a level start
    // does.
    reader.loadLevelData(bytes);
    benchmark::DoNotOptimize(reader.getGridData());
    benchmark::DoNotOptimize(reader.getTargetData());
    benchmark::DoNotOptimize(reader.getPredefinedData());
    benchmark::DoNotOptimize(reader.getSetData());
    benchmark::DoNotOptimize(reader.getWindupPaintData());
    benchmark::DoNotOptimize(reader.GetSafeDataList());
    benchmark::DoNotOptimize(reader.getGiftChestRation());
    benchmark::DoNotOptimize(reader.getWheelRation());
  }
}
BENCHMARK(BM_LoadAndReadAllRecords20x20);

}  // namespace
