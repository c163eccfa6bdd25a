#include "specials/ComboItemContainer.h"

#include <algorithm>
#include <string>

#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/AnimationEventHelperBase.h"
#include "foundation/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

namespace {

// The phone's buzz as the pair effect starts.
constexpr int32_t kVibrationTimes = 15;
constexpr float kVibrationInterval = 0.15f;
constexpr int64_t kVibrationTime = 10;
constexpr platform::Vector2 kMaskSize{3.0f, 3.0f};

GemController* BoardController() {
  GemManager* manager = GemManager::Instance();
  return manager != nullptr ? manager->gemController() : nullptr;
}

int64_t Milliseconds(float seconds) { return platform::Mathf::TruncToLong(static_cast<double>(seconds) * 1000.0); }

}  // namespace

void ComboItemContainer::init() {
  if (isDispose_ || id_ >= 0) {
    platform::Log::Warning(SpecialsTexts::DuplicateComboItemContainer);
    return;
  }
  if (GemController* controller = BoardController()) controller->addComboItemContainer(this);
  id_ = currentId_++;
  if (!gemstone1_ && !gemstone2_) WaitTime(kHolderLifeTime, [this] { Dispose(); });
}

std::shared_ptr<TimeTask> ComboItemContainer::WaitTime(float time, std::function<void()> callback) {
  if (!callback) return nullptr;
  auto task = std::make_shared<TimeTask>();
  task->CurrentTimeStamp = TimeManager::GetCurrentClientTimestamp();
  task->EndTimeStamp = task->CurrentTimeStamp + Milliseconds(time);
  task->FinishCallback = std::move(callback);
  timeTasks.push_back(task);
  return task;
}

void ComboItemContainer::UpdateTimeTask(float deltaTime) {
  if (timeTasks.empty()) return;
  const int64_t step = Milliseconds(deltaTime);
  // From the last to the first; a callback may add tasks (looked at next frame) or drop them all.
  for (size_t i = timeTasks.size(); i-- > 0;) {
    if (i >= timeTasks.size()) continue;
    const std::shared_ptr<TimeTask> task = timeTasks[i];
    task->CurrentTimeStamp += step;
    if (task->CurrentTimeStamp < task->EndTimeStamp) continue;
    TimeTaskManager::RunTask(*task);
    if (timeTasks.empty()) return;
    auto it = std::find(timeTasks.begin(), timeTasks.end(), task);
    if (it != timeTasks.end()) timeTasks.erase(it);
  }
}

void ComboItemContainer::UpdateFrame(float deltaTime) {
  if (isDispose_) return;
  UpdateTimeTask(deltaTime);
}

void ComboItemContainer::Dispose() {
  if (isDispose_) return;
  isDispose_ = true;
  timeTasks.clear();
  if (GemController* controller = BoardController()) controller->removeComboItemContainer(this);
  platform::Destroy(&sceneObject());
}

ComboItemContainer* ComboItemContainer::InitLightSphereLightSphere(Gemstone* gem1, Gemstone* gem2, float freezeTime,
                                                                   float /*diposeTime*/) {
  if (gem1 == nullptr || gem2 == nullptr) return nullptr;
  for (Gemstone* gem : {gem1, gem2}) {
    const platform::Vector2Int cell = gem->DataModel().CellPosition();
    CellGridManager::SetFreezeCellGrid(cell.x, cell.y, freezeTime, Const::GridFreezeType::Default);
  }
  if (!Global::ShowGemDisplay) return nullptr;
  gem1->HideGemstoneObjActive();
  gem2->HideGemstoneObjActive();

  const std::string_view name = gem1->gemstoneType() == Const::GemstoneType::SuperLightSphere
                                    ? SpecialsTexts::SuperLightSpherePairEffect
                                    : SpecialsTexts::LightSpherePairEffect;
  const platform::Template* source = GemstoneModelFactory::LoadTemplate(
      std::string(SpecialsTexts::EffectFolder) + std::string(name) + std::string(SpecialsTexts::TemplateExtension));
  if (source == nullptr) return nullptr;  // the loader has said why
  platform::Transform* parent = gem1->transform().parent();
  platform::SceneObject* effect = source->Instantiate(parent, false);
  effect->transform().set_localPosition((gem1->transform().localPosition() + gem2->transform().localPosition()) * 0.5f);
  if (platform::Transform* mask = effect->transform().Find(SpecialsTexts::PairEffectMaskNode))
    if (auto* sprite = mask->sceneObject().GetComponent<platform::SpriteRenderer>()) sprite->set_size(kMaskSize);

  ComboItemContainer* container = effect->AddComponent<ComboItemContainer>();
  container->init();
  if (platform::Transform* node = effect->transform().Find(SpecialsTexts::PairEffectAnimationNode)) {
    if (auto* relay = node->sceneObject().GetComponent<AnimationEventHelperBase>()) {
      platform::Ref<ComboItemContainer> self(container);
      relay->SetAction([self](const platform::AnimationEvent& event) {
        ComboItemContainer* holder = self.get();
        if (holder == nullptr) return;
        if (event.stringParameter == SpecialsTexts::ShakeEvent) {
          if (GemController* controller = BoardController())
            controller->ShakeScreen(kShakeMultiple, kShakeNum, kShakeInterval);
        } else if (event.stringParameter == SpecialsTexts::EndEvent) {
          holder->Dispose();
        }
      });
    }
  }
  GameVibration::VibrationTimes(kVibrationTimes, kVibrationInterval, kVibrationTime);
  return container;
}

}  // namespace Vantor
