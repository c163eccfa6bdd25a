/*
 * Builds steps for board pieces from JSON descriptions and runs them as a small state machine.
 * Create looks the kind up in a shared factory table; DoAction moves a step from NotStart to
 * Doing, at once or after its delay, and SetFinish moves it on to Finish and raises OnFinish. A
 * sequence listens to that event to start its next step. A finished step must be Reset before
 * DoAction accepts it again.
 */
#include "board/GemstoneAction.h"

#include <map>
#include <utility>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/GemstoneEntity.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Format;
using platform::Log;

namespace {

// The table is built on first use, so the built-in kinds are in place before the first Register or
// lookup.
std::map<std::string, GemstoneAction::Factory, std::less<>>& Kinds() {
  static std::map<std::string, GemstoneAction::Factory, std::less<>> kinds = [] {
    std::map<std::string, GemstoneAction::Factory, std::less<>> builtIn;
    builtIn["ObjectActiveAction"] = [](const nlohmann::json& d, platform::SceneObject& root) {
      auto action = std::make_unique<ObjectActiveAction>();
      if (d.contains("Go")) {
        const std::string path = d.at("Go").get<std::string>();
        // An empty path means the root itself. A path that finds nothing leaves Go unset, and the
        // step then finishes without switching anything.
        platform::Transform* node = path.empty() ? &root.transform() : root.transform().Find(path);
        if (node != nullptr) action->Go = &node->sceneObject();
      }
      action->Active = d.value("Active", true);
      return std::unique_ptr<GemstoneAction>(std::move(action));
    };
    builtIn["SequenceAction"] = [](const nlohmann::json& d, platform::SceneObject& root) {
      auto action = std::make_unique<SequenceAction>();
      action->CanRestart = d.value("CanRestart", true);
      // A step that cannot be made is logged by Create and left out; the others keep their order.
      if (d.contains("Actions"))
        for (const auto& step : d.at("Actions"))
          if (auto made = GemstoneAction::Create(step, root)) action->Actions.push_back(std::move(made));
      return std::unique_ptr<GemstoneAction>(std::move(action));
    };
    return builtIn;
  }();
  return kinds;
}

}  // namespace

GemstoneAction::GemstoneAction() : token_(std::make_shared<int32_t>(0)) {}
GemstoneAction::~GemstoneAction() = default;

void GemstoneAction::DoAction(GemstoneEntity* entity) {
  if (state != State::NotStart) return;
  state = State::Doing;
  // State alone cannot tell two runs apart. Start (1), stop (2) and start again (3) within the
  // delay: the first callback finds 3 instead of 1 and leaves, though the state is Doing again.
  const int32_t run = ++*token_;
  if (delay <= 0.0f || entity == nullptr || BoardServices::TimeTasks() == nullptr) {
    Run(entity);
    return;
  }
  // The step runs later only if this very run is still going: a stop or reset in between cancels it.
  std::weak_ptr<int32_t> watch = token_;
  const platform::Ref<GemstoneEntity> piece(entity);
  entity->WaitTime(delay, [this, watch, run, piece] {
    const auto alive = watch.lock();
    // The token is tested first because the action may be gone by now, and then its state must not
    // be read.
    if (!alive || *alive != run || state != State::Doing) return;
    Run(piece.get());
  });
}

void GemstoneAction::Run(GemstoneEntity* entity) { OnDoAction(entity); }

void GemstoneAction::SetFinish() {
  if (state != State::Doing) return;
  // Set before the event, so listeners already see the step as finished.
  state = State::Finish;
  OnFinish.Invoke(this);
}

void GemstoneAction::StopAction() {
  if (state != State::Doing) return;
  state = State::NotStart;
  ++*token_;
  OnStopAction();
}

void GemstoneAction::Reset() {
  state = State::NotStart;
  ++*token_;
  OnReset();
}

// A kind registered twice keeps the last factory, which can also replace a built-in.
void GemstoneAction::Register(std::string kind, Factory factory) { Kinds()[std::move(kind)] = std::move(factory); }

std::unique_ptr<GemstoneAction> GemstoneAction::Create(const nlohmann::json& description, platform::SceneObject& root) {
  try {
    const std::string kind = description.at("kind").get<std::string>();
    const auto it = Kinds().find(kind);
    if (it == Kinds().end() || !it->second) {
      Log::Error(Format(BoardTexts::UnknownGemstoneAction, kind));
      return nullptr;
    }
    std::unique_ptr<GemstoneAction> action = it->second(description, root);
    // Read here for every kind, so factories need not handle the delay.
    if (action) action->delay = description.value("delay", 0.0f);
    return action;
  } catch (const std::exception& error) {
    Log::Error(Format(BoardTexts::BrokenGemstoneAction, error.what()));
    return nullptr;
  }
}

// ---- kinds ----

void CommonAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  if (OnActionStart) OnActionStart(this);
}

void SequenceAction::OnDoAction(GemstoneEntity* piece) {
  if (Actions.empty()) {
    SetFinish();
    return;
  }
  entity = piece;
  // A start always begins at the first step, with every step ready again: a sequence stopped mid-way and
  // started anew does not pick up where it was.
  index = 0;
  for (auto& step : Actions) step->Reset();
  StartCurrent();
}

void SequenceAction::StartCurrent() {
  if (index < 0 || index >= static_cast<int32_t>(Actions.size())) index = 0;
  GemstoneAction& current = *Actions[static_cast<size_t>(index)];
  // Steps run again on a restart; a second copy of the listener would advance the index twice per
  // finish.
  current.OnFinish.Clear();
  current.OnFinish.Add(platform::Listener<void(GemstoneAction*)>(this, &SequenceAction::OnActionFinish));
  current.DoAction(entity);
}

void SequenceAction::OnActionFinish(GemstoneAction* action) {
  (void)action;
  if (state != State::Doing) return;
  // A step that finishes at once gets here from inside its own DoAction, so instant steps run
  // nested in one call.
  ++index;
  if (index < static_cast<int32_t>(Actions.size())) {
    StartCurrent();
    return;
  }
  if (CanRestart) {
    for (auto& step : Actions) step->Reset();
    index = 0;
    return;  // stays Doing without starting again
  }
  SetFinish();
}

void SequenceAction::OnStopAction() {
  for (auto& step : Actions)
    if (step->IsDoing()) step->StopAction();
}

void SequenceAction::OnReset() {
  index = 0;
  for (auto& step : Actions) step->Reset();
}

void ObjectActiveAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  if (platform::SceneObject* go = Go.get()) go->SetActive(Active);
  SetFinish();
}

void LoadEffectAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  if (Loader != nullptr) Loader->Play();
  // Finishes as soon as Play returns, or without a Loader, so a sequence moves on.
  SetFinish();
}

}  // namespace Vantor
