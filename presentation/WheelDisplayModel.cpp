/*
 * Shows a six-slot wheel and turns its disc to a chosen slot. DoInit finds the scene parts, lays
 * out the output icons and subscribes to the owner's events. A rotate event starts a small state
 * machine that UpdateFrame advances through wind-up, spin-up and stop, with the disc angle as the
 * one value written to the scene. Life events take off the lid and the question marks, and the
 * dispose event ends the motion and hides the view.
 */
#include "presentation/WheelDisplayModel.h"

#include <memory>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/WheelItemModel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "presentation/GemBrokeEffectBase.h"

namespace Vantor {

using platform::SceneObject;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

/// "#rrggbb" as a colour; white for a malformed text.
platform::Color HexColor(std::string_view text) {
  // The empty test comes first because it guards text[0]. "#e8c598" gives the bytes 232, 197, 152,
  // so about 0.91, 0.77, 0.60.
  const auto bytes = platform::FromHex(text.substr(text.empty() || text[0] != '#' ? 0 : 1));
  if (!bytes || bytes->size() != 3) return platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
  return platform::Color((*bytes)[0] / 255.0f, (*bytes)[1] / 255.0f, (*bytes)[2] / 255.0f, 1.0f);
}

}  // namespace

std::optional<float> WheelDisplayModel::SlotAngle(int32_t slot) {
  static constexpr std::array<float, 6> kAngles{0.0f, 300.0f, 240.0f, 180.0f, 120.0f, 60.0f};
  if (slot < 1 || slot > 6) return std::nullopt;
  return kAngles[static_cast<size_t>(slot - 1)];
}

void WheelDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  SceneObject* view = gemstoneObj.get();
  const auto* refs = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  if (refs != nullptr) {
    gai = refs->Get<SceneObject>("gai");
    bg2 = refs->Get<SceneObject>("bg2");
    for (int32_t id = 1; id <= 8; ++id)
      if (SceneObject* item = refs->Get<SceneObject>("item" + std::to_string(id))) {
        items[id] = item;
        item->SetActive(false);
      }
  }
  if (SceneObject* lid = gai.get()) lid->SetActive(true);
  // The six shown outputs take the slots in the model's order, each turned to its slot's angle.
  std::array<Vector3, 7> slotAt{};
  // Slot k is where item k stood at the start. The places are copied before anything moves,
  // because the loop below puts items into each other's places: with item 3 shown first, it takes
  // item 1's place, and item 1 may still need slot 3.
  for (int32_t k = 1; k <= 6; ++k)
    if (auto it = items.find(k); it != items.end() && it->second.get() != nullptr)
      slotAt[static_cast<size_t>(k)] = it->second->transform().localPosition();
  if (const auto* wheel = dynamic_cast<const WheelItemModel*>(owner)) {
    const std::vector<int32_t>& shown = wheel->ItemIndexList();
    // Only the first six entries have a slot; ids 7 and 8 can be shown but lend no place of their
    // own. An id without a scene object leaves its slot empty.
    for (size_t position = 0; position < shown.size() && position < 6; ++position) {
      auto it = items.find(shown[position]);
      SceneObject* item = it != items.end() ? it->second.get() : nullptr;
      if (item == nullptr) continue;
      const int32_t slot = static_cast<int32_t>(position) + 1;
      item->SetActive(true);
      item->transform().set_localPosition(slotAt[static_cast<size_t>(slot)]);
      item->transform().set_localEulerAngles({0.0f, 0.0f, SlotAngle(slot).value_or(0.0f)});
      if (platform::Transform* wen = item->transform().Find("wen"))
        if (auto* renderer = wen->sceneObject().GetComponent<platform::SpriteRenderer>())
          renderer->set_color(HexColor(QuestionColor(static_cast<int32_t>(position))));
    }
  }
  Listen<int32_t>(E::WheelRotate, [](BaseDisplayModel& v, int32_t slot) { static_cast<WheelDisplayModel&>(v).OnWheelRotate(slot); });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& v, int32_t life) { static_cast<WheelDisplayModel&>(v).OnLifeChange(life); });
  Listen(E::WheelDispose, [](BaseDisplayModel& v) {
    auto& self = static_cast<WheelDisplayModel&>(v);
    // Step 4 keeps UpdateFrame from turning the disc any further.
    self.step = 4;
    if (self.owner != nullptr) {
      const Vector3 at = self.owner->transform().localPosition() + Vector3(0.6f, 0.6f, 0.0f);
      GemBrokeEffectBase::CreateEffect("wheelBrokeEffect02", self.owner->transform().parent(), at, -0.1f);
    }
    Sound("zhuanpanPan");
    if (SceneObject* shown = self.gemstoneObj.get()) shown->SetActive(false);
  });
}

// Only the exact values 4 and 1 change anything; other life values leave the view as it is.
void WheelDisplayModel::OnLifeChange(int32_t life) {
  if (life == 4) {
    if (SceneObject* lid = gai.get()) lid->SetActive(false);
    if (owner != nullptr) {
      const Vector3 at = owner->transform().localPosition() + Vector3(0.6f, 0.6f, 0.0f);
      GemBrokeEffectBase::CreateEffect("wheelBrokeEffect01", owner->transform().parent(), at, -0.1f);
    }
    Sound("zhuanpanKe");
  } else if (life == 1) {
    // The icons show; their question marks go.
    for (auto& [id, held] : items)
      if (SceneObject* item = held.get())
        if (platform::Transform* wen = item->transform().Find("wen")) wen->sceneObject().SetActive(false);
  }
}

void WheelDisplayModel::OnWheelRotate(int32_t slot) {
  // The angle lookup doubles as the range check, so a bad slot leaves the current motion and
  // target untouched.
  if (!SlotAngle(slot)) {
    platform::Log::Error(platform::Format("道具类型缺少配置{0}", slot));
    return;
  }
  targetIndex = slot;
  Sound("zhuanpanZhuan");
  step = 1;
  phaseTime_ = 0.0f;
  velocity_ = 0.0f;
}

// The end angle is absolute. Slot 2 sits at 300, so the caller passes 360 - 300 = 60 and the disc
// ends at -300, which brings that slot back to the zero direction.
void WheelDisplayModel::StopRotate(float angle) {
  step = 3;
  phaseTime_ = 0.0f;
  stopFrom_ = discAngle_;
  stopTo_ = angle - 360.0f;
}

void WheelDisplayModel::ApplyDisc() {
  if (SceneObject* disc = bg2.get()) disc->transform().set_localEulerAngles({0.0f, 0.0f, discAngle_});
}

void WheelDisplayModel::UpdateFrame(float dt) {
  if (step == 1) {
    // The wind-up, then the spin up to full speed.
    const float before = phaseTime_;
    phaseTime_ += dt;
    // Counts only the part of this frame that lies inside the wind-up, so it adds up to 20 degrees
    // at any frame rate. A frame from 0.15 to 0.25 s contributes 0.05 s, or 5 degrees.
    const float windUp = std::min(phaseTime_, kWindUp) - std::min(before, kWindUp);
    discAngle_ += 20.0f * windUp / kWindUp;
    if (phaseTime_ > kWindUp) {
      const float spin = std::min(phaseTime_, kWindUp + kSpinUp) - std::max(before, kWindUp);
      // The speed at the end of the frame is used for the whole spin part: in that same frame 2160
      // * 0.05 / 0.3 = 360 degrees per second, turning 18 degrees back. The distance covered
      // varies with frame length, which the stop absorbs by easing to an absolute angle.
      velocity_ = endAngularVelocity * std::min((phaseTime_ - kWindUp) / kSpinUp, 1.0f);
      discAngle_ -= velocity_ * std::max(spin, 0.0f);
    }
    if (phaseTime_ >= kWindUp + kSpinUp) {
      if (targetIndex > 0) {
        StopRotate(360.0f - SlotAngle(targetIndex).value_or(0.0f));
      } else {
        step = 2;
      }
    }
    ApplyDisc();
  } else if (step == 2) {
    discAngle_ -= endAngularVelocity * dt;
    ApplyDisc();
  } else if (step == 3) {
    phaseTime_ += dt;
    const float t = std::min(phaseTime_ / kStop, 1.0f);
    // The out-back curve runs past the end angle and returns; the last frame then sets the exact
    // value, so no rounding remains.
    discAngle_ = stopFrom_ + (stopTo_ - stopFrom_) * platform::Easing::Evaluate(platform::Ease::OutBack, t);
    if (t >= 1.0f) {
      discAngle_ = stopTo_;
      step = 4;
      Sound("zhuanpanDing");
    }
    ApplyDisc();
  }
}

void RegisterWheelView() {
  ObstacleViews::Register("WheelDisplayModel", [] { return std::make_unique<WheelDisplayModel>(); });
}

}  // namespace Vantor
