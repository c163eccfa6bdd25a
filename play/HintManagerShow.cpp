// Showing the hints: the marker, its images and the hint animation of the gems.

#include <algorithm>

#include "assets/GameSetting.h"
#include "board/Gemstone.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "play/HintManager.h"
#include "play/MatchTexts.h"

namespace Vantor {

using PT = Const::PatternType;
using DT = Const::DirectionType;
using ST = Const::SwipeType;

namespace {

constexpr float kImageFadeTime = 0.5f;

// The name returned must equal the name of one of the marker's child objects, since ShowHint picks
// the image by comparing names. A pattern without a case gets an empty name.
std::string_view ImageOf(PT pattern) {
  switch (pattern) {
    case PT::Plane: return MatchTexts::HintPlane;
    case PT::RocketV: return MatchTexts::HintRocketV;
    case PT::RocketH: return MatchTexts::HintRocket;
    case PT::TShaped: return MatchTexts::HintTShaped;
    case PT::LShaped: return MatchTexts::HintLShaped;
    case PT::LightSphere: return MatchTexts::HintLightSphere;
    default: return {};
  }
}

// Degrees about the z axis. Any direction without a case stays unrotated, as a plain horizontal
// one does.
float AngleOf(DT direction) {
  switch (direction) {
    case DT::Vertical: return 90.0f;
    case DT::VerticalReverse: return 270.0f;
    case DT::HorizontalReverse: return 180.0f;
    default: return 0.0f;
  }
}

}  // namespace

// hintIndex is left alone, so showing resumes at the place in the list where it last stood.
void HintManager::EnableShouldShown() {
  isHint = true;
  PlayNextHint();
}

// With isHint off, update returns at once, so nothing advances to another hint. The marker goes
// out immediately here, without the fade of hideHintImg.
void HintManager::DisableShouldShown() {
  isHint = false;
  if (platform::SceneObject* item = hintItem.get()) item->SetActive(false);
  StopShownAnimation();
}

// PlayNextHint keeps at most one of the two current pointers set, so one branch is enough. Neither
// pointer is cleared here, so a repeated call reaches the same gems again.
void HintManager::StopShownAnimation() {
  if (currentMatchGroup) {
    for (const GemstoneRef& ref : currentMatchGroup->cells)
      if (ref) ref->OnDisableHint();
  } else if (currentComboItem) {
    if (Gemstone* g = currentComboItem->Gemstone1()) g->OnDisableHint();
    if (Gemstone* g = currentComboItem->Gemstone2()) g->OnDisableHint();
  }
}

void HintManager::PlayNextHint() {
  // The shown hints go through the whole list.
  if (restPending_) FinishList();
  // A group found invalid on its turn is dropped and the next entry tried, until one shows or none is left.
  while (true) {
    if (GameSetting::hint == 0) return;
    // Checked on every pass, because dropping an invalid group can empty the lists, and a total of
    // 0 would make the remainder below a division by zero.
    if (matchesList.empty() && comboItemGroup.empty()) return;
    passTime = 0.0f;
    // Higher pattern values come first. The sort is stable, so equal patterns keep their order
    // from call to call and hintIndex walks them steadily.
    std::stable_sort(matchesList.begin(), matchesList.end(),
                     [](const MatchGroupPtr& x, const MatchGroupPtr& y) { return x->PatternType > y->PatternType; });
    std::stable_sort(comboItemGroup.begin(), comboItemGroup.end(),
                     [](const ComboItemGroupPtr& x, const ComboItemGroupPtr& y) {
                       return x->GetComboSortValue() > y->GetComboSortValue();
                     });
    const int32_t pairs = static_cast<int32_t>(comboItemGroup.size());
    const int32_t total = pairs + static_cast<int32_t>(matchesList.size());
    // Wraps hintIndex into 0..total-1, even when it is negative: with a total of 5, 7 gives 2 and
    // -1 gives 4.
    const int32_t at = ((hintIndex % total) + total) % total;
    platform::SceneObject* marker = hintItem.get();

    // Combo pairs come before match groups. With 2 pairs and 3 groups, places 0 and 1 are pairs
    // and place 2 is matchesList[0].
    if (at < pairs) {
      currentMatchGroup.reset();
      currentComboItem = comboItemGroup[static_cast<size_t>(at)];
      Gemstone* first = currentComboItem->Gemstone1();
      Gemstone* second = currentComboItem->Gemstone2();
      const bool vertical = currentComboItem->IsVertical();
      if (first != nullptr && second != nullptr) {
        if (vertical) {
          // The larger row index is the upper gem, so the two gems are hinted towards each other.
          Gemstone* upper = first->RowIndex() > second->RowIndex() ? first : second;
          Gemstone* lower = upper == first ? second : first;
          upper->OnShowHint(ST::TopToBottom);
          lower->OnShowHint(ST::BottomToTop);
        } else if (first->ColumnIndex() > second->ColumnIndex()) {
          first->OnShowHint(ST::RightToLeft);
          second->OnShowHint(ST::LeftToRight);
        } else {
          first->OnShowHint(ST::LeftToRight);
          second->OnShowHint(ST::RightToLeft);
        }
      }
      if (marker != nullptr && first != nullptr) {
        marker->transform().set_position(first->transform().position());
        marker->transform().set_localEulerAngles({0.0f, 0.0f, vertical ? 90.0f : 0.0f});
        ShowHint(MatchTexts::HintCombo);
      }
      return;
    }

    const size_t index = static_cast<size_t>(at - pairs);
    MatchGroupPtr group = matchesList[index];
    // Each pass through here removes an entry, so the loop must end.
    if (group->isInvalid()) {
      matchesList.erase(matchesList.begin() + static_cast<std::ptrdiff_t>(index));
      ++hintIndex;
      continue;
    }
    currentComboItem.reset();
    if (marker != nullptr) {
      if (Gemstone* first = group->GetCell(0)) marker->transform().set_position(first->transform().position());
      marker->transform().set_localEulerAngles({0.0f, 0.0f, AngleOf(group->Direction)});
      if (group->PatternType != PT::Simple) ShowHint(ImageOf(group->PatternType));
    }
    for (const GemstoneRef& ref : group->cells) {
      Gemstone* gem = ref.get();
      if (gem == nullptr) continue;
      gem->AniEvent(0);
      // Only the gem to be swiped gets a direction; the group's other gems are hinted with None.
      gem->OnShowHint(gem == group->SwipeTarget.get() ? group->SwipeType : ST::None);
    }
    currentMatchGroup = group;
    return;
  }
}

// Activates the child image with this name, deactivates its siblings, then turns the marker itself
// on.
void HintManager::ShowHint(std::string_view name) {
  platform::SceneObject* marker = hintItem.get();
  if (marker == nullptr) return;
  for (platform::Transform* child : marker->transform().children()) {
    platform::SceneObject& image = child->sceneObject();
    const bool show = image.name() == name;
    image.SetActive(show);
    if (!show) continue;
    if (auto* sprite = image.GetComponent<platform::SpriteRenderer>()) {
      // A fade-out begun by hideHintImg may still be running and would compete with the new fade
      // for the alpha.
      platform::TweenManager::Kill(*sprite);
      sprite->set_alpha(0.0f);
      platform::Tweens::Fade(*sprite, 1.0f, kImageFadeTime);
    }
  }
  marker->SetActive(true);
}

// Images are only faded, not deactivated; the next ShowHint sorts out which stay active.
void HintManager::hideHintImg() {
  platform::SceneObject* marker = hintItem.get();
  if (marker == nullptr) return;
  for (platform::Transform* child : marker->transform().children()) {
    platform::SceneObject& image = child->sceneObject();
    if (!image.activeSelf()) continue;
    if (auto* sprite = image.GetComponent<platform::SpriteRenderer>())
      platform::Tweens::Fade(*sprite, 0.0f, kImageFadeTime);
  }
}

void HintManager::update() {
  // Only a shown hint ages: with hints off nothing may reappear on its own.
  if (!isHint) return;
  // Counts calls, not measured time: the hint stops on the 4th call after being shown, and the
  // next one is played on the 6th.
  passTime += 1.0f;
  if (passTime > 3.0f) {
    StopShownAnimation();
    hideHintImg();
  }
  if (passTime > 5.0f) {
    // The index must move first, or PlayNextHint would pick the same place again. That call also
    // sets passTime back to 0 when it has something to show.
    ++hintIndex;
    PlayNextHint();
  }
}

}  // namespace Vantor
