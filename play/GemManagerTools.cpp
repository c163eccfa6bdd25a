// The tools the player arms from the booster buttons and applies to the next tapped piece: the hammer takes
// one piece, the arrow a row, the cannon a column, the jester shuffles the board.

#include <string>
#include <vector>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimerFlag.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/IHintManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {
constexpr float kSkillButtonZ = -6.0f;
constexpr float kSkillViewZ = -2.0f;
constexpr float kCannonY = -8.5f;
constexpr float kHammerSoundDelay = 0.35f;
// Lies between the hammer's effect at 0.7 and its end at 1.35, so the view is back at its button
// before it is hidden.
constexpr float kHammerReturnDelay = 1.2f;
constexpr float kLineFreeze = 0.8f;

/// One tool's times: when its effect lands and when it is over.
struct ToolTimes {
  float effect;
  float end;
};
// Both times run from the tap, not one after the other: the arrow strikes at 0.3 and is over at
// 1.5, which is 1.2 after the strike. The effect has to stay below the end, since EndSkill clears
// isUsingSkill.
constexpr ToolTimes kHammerTimes{0.7f, 1.35f};
constexpr ToolTimes kArrowTimes{0.3f, 1.5f};
constexpr ToolTimes kCannonTimes{0.68f, 1.283f};
constexpr ToolTimes kJesterTimes{1.1f, 1.55f};

/// The skill damage id: a fresh level-seeded draw, negative so it never meets a piece's instance id.
int32_t SkillDamageId() { return -RandomUtils::LevelRange(0, 100); }
}  // namespace

// Arms a tool without using it up. A skillType from 1 to 4 is what makes the next tap go to
// useSkill, and the world position kept here is where the hammer view returns. Without a main
// camera the screen position is taken as it is.
void GemManager::readySkill(int32_t type, platform::Vector2 startPos, bool isFreen) {
  platform::Vector3 world{startPos.x, startPos.y, 0.0f};
  if (platform::Camera* camera = platform::Camera::main())
    world = camera->ScreenToWorldPoint({startPos.x, startPos.y, 0.0f});
  moveSkillPos = {world.x, world.y, kSkillButtonZ};
  skillIsFree = isFreen;
  skillType = type;
}

// useSkill returns true when it has consumed the tap, even if the tool did not fire, so a tap
// never both aims a tool and plays the piece.
void GemManager::SelectGemstone(Gemstone* item) {
  if (!useSkill(item)) ManualUseItem(item);
}

// A missing view, child or animation ends the method quietly; the tool's effect runs on its own
// timers and does not depend on what is shown.
void GemManager::ShowSkillView(std::string_view name, std::string_view clip) {
  platform::SceneObject* view = skillItem.get();
  if (view == nullptr) return;
  view->SetActive(true);
  platform::Transform* child = view->transform().Find(name);
  if (child == nullptr) return;
  child->sceneObject().SetActive(true);
  if (platform::Transform* animation = child->Find(PlayTexts::SkillAnimation))
    if (auto* animator = animation->sceneObject().GetComponent<platform::Animator>()) animator->Play(clip);
}

// Hides only this tool's child and leaves the parent view active. isUsingSkill is cleared even if
// the view is gone, or the tool would count as in use for good.
void GemManager::EndSkill(std::string_view name) {
  if (platform::SceneObject* view = skillItem.get())
    if (platform::Transform* child = view->transform().Find(name)) child->sceneObject().SetActive(false);
  if (hintManager_) hintManager_->DisableShouldShown();
  isUsingSkill = false;
}

// Fires the armed tool on the tapped piece: it checks the target, counts the use, then sets timers
// for the effect and the end. False means no tool is armed or no piece was given.
bool GemManager::useSkill(Gemstone* item) {
  if (skillType < 1 || skillType > 4 || item == nullptr) return false;
  // Copied because skillType is cleared before the switch below needs it.
  const int32_t type = skillType;
  const platform::Vector2Int cell{item->ColumnIndex(), item->RowIndex()};
  Gemstone* hammerTarget = nullptr;
  // Only the hammer can refuse a piece. It then returns true with skillType untouched, so the tap
  // is swallowed, nothing is counted and the tool stays armed for the next tap.
  if (type == 1) {
    if (!CellGridManager::isFillIndex(cell.x, cell.y))
      hammerTarget = CellGridManager::GetGemstone(cell.x, cell.y, false, false);
    // The hammer waits for a piece it can take.
    if (hammerTarget == nullptr || hammerTarget->isLock() || hammerTarget->isDispose() || hammerTarget->isUseing() ||
        hammerTarget->gemstoneType() == GT::None)
      return true;
  }
  // The use is counted and the scripts hear of it.
  const auto index = static_cast<size_t>(type - 1);
  // Types 1 to 4 map to entries 0 to 3, which matches the four entries GemResult starts with.
  if (index < gemResult.useSkills.size()) ++gemResult.useSkills[index];
  if (IGemServices* services = GemServices()) services->UseSkill(type, skillIsFree);
  // Disarmed at the tap rather than at the effect, so another tap during the animation cannot fire
  // the same tool twice.
  skillType = 0;
  isUsingSkill = true;
  ArmMoveStep();
  if ((type == 1 || type == 2) && hintManager_) hintManager_->DisableShouldShown();

  // The timers can fire after the manager is gone, so they hold this reference and check it
  // instead of capturing the raw pointer.
  platform::Ref<GemManager> self(this);
  platform::SceneObject* view = skillItem.get();
  const platform::Vector3 at = item->transform().position();
  // The strike shared by the arrow and the cannon. The damage id is drawn once per call, so all
  // cells of the line are removed under one id.
  auto line = [self](std::vector<platform::Vector2Int> cells, Const::Trigger trigger) {
    GemManager* manager = self.get();
    if (manager == nullptr) return;
    GameVibration::VibrationTimes(5, 0.04f, 10);
    for (const platform::Vector2Int& c : cells)
      CellGridManager::SetFreezeCellGrid(c.x, c.y, Const::gemRunRate * kLineFreeze, Const::GridFreezeType::Default);
    manager->RemoveGridGemstones(cells, Const::GemDamageType::Item, false, trigger, SkillDamageId(), nullptr);
  };
  // Builds the closing callback. It keeps only a string_view, so the name passed in must outlive
  // the timer; a temporary string would not.
  auto end = [self](std::string_view name) {
    return [self, name] {
      if (GemManager* manager = self.get()) manager->EndSkill(name);
    };
  };
  switch (type) {
    case 1: {
      ShowSkillView(PlayTexts::SkillHammer, PlayTexts::HammerClip);
      if (view != nullptr) view->transform().set_position({at.x, at.y, kSkillViewZ});
      hammerTarget->SetSkillTriggerInfo(Const::Trigger::Hammer, SkillDamageId(), hammerTarget->gemstoneType());
      // The piece may be disposed of during the 0.7 before the strike. The reference then gives
      // null and nothing is removed, though the use has already been counted.
      platform::Ref<Gemstone> target(hammerTarget);
      WaitTime(kHammerSoundDelay, [] { SoundFxManager::Instance().PlaySound(PlayTexts::HammerSound); });
      WaitTime(kHammerTimes.effect, [self, target] {
        GemManager* manager = self.get();
        Gemstone* piece = target.get();
        if (manager == nullptr || piece == nullptr) return;
        GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
        manager->RemoveSelectGemstoneBySkill(piece, Const::Trigger::Hammer);
        if (manager->gemController_) manager->gemController_->ShakeScreen(1.0f, -1, 0.033f);
      });
      WaitTime(kHammerReturnDelay, [self] {
        GemManager* manager = self.get();
        if (manager == nullptr) return;
        if (platform::SceneObject* v = manager->skillItem.get()) v->transform().set_position(manager->moveSkillPos);
      });
      // Unlike the other tools, the hammer also switches off the whole view, after EndSkill has
      // hidden its child.
      WaitTime(kHammerTimes.end, [self] {
        GemManager* manager = self.get();
        if (manager == nullptr) return;
        manager->EndSkill(PlayTexts::SkillHammer);
        if (platform::SceneObject* v = manager->skillItem.get()) v->SetActive(false);
      });
      break;
    }
    case 2: {
      ShowSkillView(PlayTexts::SkillArrow, PlayTexts::StandClip);
      SoundFxManager::Instance().PlaySound(PlayTexts::ArrowSound);
      if (view != nullptr) view->transform().set_position({0.0f, at.y, kSkillViewZ});
      // The whole row of the tapped piece, from column 0 up. The list is copied into the timer's
      // callback, as this local is gone when the arrow strikes.
      std::vector<platform::Vector2Int> cells;
      for (int32_t c = 0; c < gemController_->ColumnNum(); ++c) cells.push_back({c, cell.y});
      WaitTime(kArrowTimes.effect, [line, cells] { line(cells, Const::Trigger::Arrow); });
      WaitTime(kArrowTimes.end, end(PlayTexts::SkillArrow));
      break;
    }
    case 3: {
      ShowSkillView(PlayTexts::SkillCannon, PlayTexts::StandClip);
      if (view != nullptr) view->transform().set_position({at.x, kCannonY, kSkillViewZ});
      SoundFxManager::Instance().PlaySound(PlayTexts::CannonMoveSound);
      std::vector<platform::Vector2Int> cells;
      for (int32_t r = 0; r < gemController_->RowNum(); ++r) cells.push_back({cell.x, r});
      WaitTime(kCannonTimes.effect, [line, cells] {
        SoundFxManager::Instance().PlaySound(PlayTexts::CannonFireSound);
        line(cells, Const::Trigger::Cannon);
      });
      WaitTime(kCannonTimes.end, end(PlayTexts::SkillCannon));
      break;
    }
    // Reached with type 4 alone, since the check at the top lets only 1 to 4 through. The tapped
    // piece just triggers the shuffle; its cell plays no part.
    default: {
      ShowSkillView(PlayTexts::SkillJester, PlayTexts::StandClip);
      ShowSkillView(PlayTexts::SkillJester, PlayTexts::JesterClip);
      SoundFxManager::Instance().PlaySound(PlayTexts::JesterSound);
      if (view != nullptr) view->transform().set_position({0.0f, 0.0f, kSkillViewZ});
      WaitTime(kJesterTimes.effect, [self] {
        GemManager* manager = self.get();
        if (manager == nullptr) return;
        GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
        manager->Shuffle();
      });
      WaitTime(kJesterTimes.end, end(PlayTexts::SkillJester));
      break;
    }
  }
  return true;
}

}  // namespace Vantor
