// The placeholder art tool: paints a PNG for every texture name it is given, so that the game finds every
// texture its content names before any real art exists. Gems become coloured shapes, all else labelled boxes.
//
//   arttool --out DIR [--list FILE]... [--font PATH] [NAME[:WxH]]...
//
// Lists are text (one "name [WxH]" a line, "#" comments) or JSON (see platform/presenter/ArtList.h).
// Exit status: 0 when every texture was written, 1 when some could not be, 2 for a bad command line.
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/ArtList.h"
#include "platform/presenter/PlaceholderArt.h"
#include "platform/presenter/TextureCache.h"

namespace {

using namespace Vantor::platform;

int Usage(const std::string& problem) {
  Log::Error(Format("arttool: {0}", problem));
  Log::Error("usage: arttool --out DIR [--list FILE]... [--font PATH] [NAME[:WxH]]...");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, fontPath(PlaceholderArt::kDefaultFontPath);
  std::vector<ArtEntry> entries;
  bool listFailed = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" || arg == "--list" || arg == "--font") {
      if (i + 1 >= argc) return Usage(arg + " needs a value");
      std::string value = argv[++i];
      if (arg == "--out") {
        out = value;
      } else if (arg == "--font") {
        fontPath = value;
      } else {
        std::vector<ArtEntry> listed = ArtList::Load(value);
        listFailed |= listed.empty() && !std::filesystem::exists(value);
        entries.insert(entries.end(), listed.begin(), listed.end());
      }
    } else if (arg.starts_with("--")) {
      return Usage("unknown option " + arg);
    } else {
      ArtEntry entry;
      if (!ArtList::ParseArgument(arg, entry)) return Usage("bad texture " + arg);
      entries.push_back(std::move(entry));
    }
  }
  if (out.empty()) return Usage("no output folder (--out DIR)");

  FontPtr font = PlaceholderArt::OpenFont(fontPath);
  int written = 0, failed = listFailed ? 1 : 0;
  for (const ArtEntry& entry : entries) {
    std::filesystem::path path = std::filesystem::path(out) / TextureCache::FileName(entry.name);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    SurfacePtr art = PlaceholderArt::Paint(entry.name, entry.width, entry.height, font.get());
    if (!art || IMG_SavePNG(art.get(), path.c_str()) != 0) {
      Log::Error(Format("arttool: could not write {0}: {1}", path.string(), IMG_GetError()));
      ++failed;
      continue;
    }
    ++written;
  }
  Log::Info(Format("arttool: wrote {0} textures to {1}", written, out));
  return failed == 0 ? 0 : 1;
}
