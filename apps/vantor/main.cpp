// The game program. Today it runs a small demo headless and logs what happened.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace {

using namespace Vantor::platform;

struct Options {
  bool headless = false;
  int frames = 60;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") options.headless = true;
    else if (arg == "--frames" && i + 1 < argc) options.frames = std::atoi(argv[++i]);
  }
  return options;
}

class DemoPiece : public Object {};

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  Log::Info("presenter: null (no window yet)");
  Random::InitState(20261231);

  std::vector<std::unique_ptr<DemoPiece>> pieces;
  std::vector<Ref<DemoPiece>> refs;
  for (int i = 0; i < 8; ++i) {
    pieces.push_back(std::make_unique<DemoPiece>());
    pieces.back()->set_name(Format("piece {0}", i));
    refs.emplace_back(pieces.back().get());
  }
  int removed = 0;
  for (int frame = 1; frame <= options.frames; ++frame) {
    if (frame % 10 == 0 && !pieces.empty()) {
      size_t index = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(pieces.size())));
      Log::Info(Format("frame {0}: {1} removed", frame, pieces[index]->name()));
      pieces.erase(pieces.begin() + static_cast<long>(index));
      ++removed;
    }
  }
  int alive = 0;
  for (const auto& ref : refs) alive += ref ? 1 : 0;
  Log::Info(Format("demo finished after {0} frames: {1} pieces alive, {2} removed", options.frames, alive, removed));
  return alive + removed == 8 ? 0 : 1;
}
