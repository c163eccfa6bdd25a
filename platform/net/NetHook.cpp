#include "platform/net/NetHook.h"

#include <memory>

#include "platform/net/WebRequest.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {
namespace {

// Lives as long as the hook: when the engine goes, its hooks and this token go with it, so a later engine
// (even one at the same address) counts as not installed.
struct HookToken {};

struct HookState {
  const Engine* engine = nullptr;
  std::weak_ptr<HookToken> token;
};

HookState& state() {
  static HookState instance;
  return instance;
}

}  // namespace

bool NetHook::IsInstalled(const Engine& engine) { return state().engine == &engine && !state().token.expired(); }

void NetHook::Install(Engine& engine) {
  if (IsInstalled(engine)) return;
  auto token = std::make_shared<HookToken>();
  state() = {&engine, token};
  engine.AddHook(FramePhase::Poll, [token] { WebRequest::PollAll(); });
}

}  // namespace Vantor::platform
