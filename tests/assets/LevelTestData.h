#pragma once

// Fixtures of the asset tests: level files built by flatc at build time, editor tables, packed built-in levels.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/LevelDataReader.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelRecordsJson.h"

namespace Vantor::test {

inline std::filesystem::path TestData(const std::string& relative) {
  return std::filesystem::path(VANTOR_ASSETS_TEST_DATA) / relative;
}
/// A level file flatc built from tests/assets/data/flatc/<name>.json.
inline std::filesystem::path FlatcLevel(const std::string& name) {
  return std::filesystem::path(VANTOR_ASSETS_FLATC_DATA) / (name + ".bytes");
}
inline std::filesystem::path BuiltinLevel(int level) {
  return std::filesystem::path(VANTOR_BUILTIN_LEVELS) / (std::to_string(level) + ".bytes");
}
inline std::filesystem::path ContentDir() { return VANTOR_CONTENT_DIR; }

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline nlohmann::json ReadJson(const std::filesystem::path& path) { return nlohmann::json::parse(ReadText(path)); }

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  auto bytes = ReadLevelFile(path);
  EXPECT_TRUE(bytes.has_value()) << path;
  return bytes.value_or(std::vector<uint8_t>{});
}

/// A level file packed by the editor's writer from a whole-level document.
inline std::vector<uint8_t> Pack(const nlohmann::json& document) {
  auto bytes = LevelEditorWriter::BuildLevelDocument(document);
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::vector<uint8_t>{});
}

/// The working records of a level file, or null when the reader refuses it.
inline nlohmann::ordered_json Records(std::vector<uint8_t> bytes) {
  LevelDataReader reader;
  if (!reader.loadLevelData(std::move(bytes))) return nullptr;
  return LevelRecordsToJson(reader);
}

/// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("vantor_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Vantor::test
