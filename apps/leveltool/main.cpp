// leveltool: packs a level given as the level editor's table (JSON) into a level file, and dumps a level
// file's working records as JSON.
//
//   leveltool pack LEVEL.json OUT.bytes
//   leveltool dump FILE.bytes

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/LevelDataReader.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelRecordsJson.h"

namespace {

int Usage() {
  std::cerr << "usage: leveltool pack LEVEL.json OUT.bytes\n"
               "       leveltool dump FILE.bytes\n";
  return 2;
}

int Pack(const std::filesystem::path& input, const std::filesystem::path& output) {
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << "leveltool: cannot read " << input.string() << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) {
    std::cerr << "leveltool: " << input.string() << " is not a JSON object\n";
    return 1;
  }
  const auto bytes = Vantor::LevelEditorWriter::BuildLevelDocument(document);
  if (!bytes) {
    std::cerr << "leveltool: " << input.string() << " is not a level table\n";
    return 1;
  }
  // Never leave behind a file the game would refuse.
  Vantor::LevelDataReader check;
  if (!check.loadLevelData(*bytes)) {
    std::cerr << "leveltool: the level built from " << input.string() << " does not read back\n";
    return 1;
  }
  std::error_code error;
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), error);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  out.close();
  if (!out) {
    std::cerr << "leveltool: cannot write " << output.string() << "\n";
    return 1;
  }
  return 0;
}

int Dump(const std::filesystem::path& input) {
  Vantor::LevelDataReader reader;
  if (!reader.loadLevelFile(input)) {
    std::cerr << "leveltool: " << input.string() << " is not a readable level file\n";
    return 1;
  }
  std::cout << Vantor::LevelRecordsToJson(reader).dump(2) << "\n";
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "pack" && argc == 4) return Pack(argv[2], argv[3]);
  if (command == "dump" && argc == 3) return Dump(argv[2]);
  return Usage();
}
