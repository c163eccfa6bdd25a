// The placeholder art tool: paints a PNG for every texture name it is given, so that the game finds every
// texture its content names before any real art exists. Gems become coloured shapes, all else labelled boxes.
//
//   arttool --out DIR [--list FILE]... [--font PATH] [NAME[:WxH]]...
//
// Lists are text (one "name [WxH]" a line, "#" comments) or JSON (see platform/presenter/ArtList.h).
// Exit status: 0 when every texture was written, 1 when some could not be or every entry was refused,
// 2 for a bad command line.
#include <filesystem>
#include <string>
#include <vector>

#include "apps/cli/CommandLine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/ArtList.h"
#include "platform/presenter/PlaceholderArt.h"
#include "platform/presenter/PngFile.h"
#include "platform/presenter/TextureCache.h"

namespace {

using namespace Vantor::platform;
using Vantor::apps::Refuse;

constexpr const char* kProgram = "arttool";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Paints placeholder art for texture names.", kProgram);
  std::string out, fontPath(PlaceholderArt::kDefaultFontPath);
  std::vector<std::string> lists, names;
  app.add_option("--out", out, "the folder the PNG files go to")->required();
  app.add_option("--list", lists, "a list of texture names (text or JSON); repeatable")
      ->allow_extra_args(false)
      ->check(Vantor::apps::kExistingFile);
  app.add_option("--font", fontPath, "the font for the labels");
  app.add_option("NAME", names, "a texture name, optionally with its size: NAME:WIDTHxHEIGHT");
  if (auto stop = Vantor::apps::ParseCommandLine(app, argc, argv)) return *stop;
  if (lists.empty() && names.empty()) return Refuse(kProgram, "nothing to paint: give --list FILE or NAME");

  std::vector<ArtEntry> entries;
  int failed = 0;
  for (const std::string& list : lists) {
    std::vector<ArtEntry> listed = ArtList::Load(list);
    entries.insert(entries.end(), listed.begin(), listed.end());
  }
  for (const std::string& name : names) {
    ArtEntry entry;
    if (!ArtList::ParseArgument(name, entry)) {
      ++failed;  // ParseArgument has said why
      continue;
    }
    entries.push_back(std::move(entry));
  }
  if (entries.empty()) return Refuse(kProgram, "no texture written: every entry was refused");

  FontPtr font = PlaceholderArt::OpenFont(fontPath);
  int written = 0;
  for (const ArtEntry& entry : entries) {
    const std::string path = (std::filesystem::path(out) / TextureCache::FileName(entry.name)).string();
    SurfacePtr art = PlaceholderArt::Paint(entry.name, entry.width, entry.height, font.get());
    std::string error;
    if (!SavePngFile(art.get(), path, &error)) {
      Log::Error(Format("arttool: {0}", error));
      ++failed;
      continue;
    }
    ++written;
  }
  Log::Info(Format("arttool: wrote {0} textures to {1}", written, out));
  if (written == 0) return Refuse(kProgram, "no texture written");
  return failed == 0 ? 0 : Vantor::apps::kBadInput;
}
