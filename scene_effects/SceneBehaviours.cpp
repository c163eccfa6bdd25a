/*
 * Holds small, separate scene components that pass on animation events, fade objects, group child
 * renderers into one level of detail, wobble an object, walk a character by keys and run delayed
 * callbacks. Those with ongoing work advance in Update() by Time::deltaTime(), so their pace
 * follows game time. They share no state with each other; input reaches them through messages,
 * serialized fields, public calls and the static KingdomWalker::input.
 */
#include "scene_effects/SceneBehaviours.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/render/LODGroup.h"
#include "platform/render/RenderNames.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/ShaderLabs.h"

namespace Vantor {

using platform::Time;
using platform::Vector3;

// ---- AnimationTool ----

void AnimationTool::Awake() {
  OnMessage(kEventMessage, [this](const std::any& argument) {
    // The pointer form of any_cast gives null instead of throwing, so a message whose argument is
    // not exactly a std::string is dropped.
    if (const auto* text = std::any_cast<std::string>(&argument)) onAnimEvent(*text);
  });
}

void AnimationTool::onAnimEvent(const std::string& value) {
  // The flag picks one of two roles: off, the text is passed on to the object's other components;
  // on, it drives the animator here, and words other than the two below do nothing.
  if (!playAnimation) {
    sceneObject().SendMessage(kForwardMessage, value, platform::SendMessageOptions::DontRequireReceiver);
    return;
  }
  platform::Animator* animator = animCtrl.get();
  if (animator == nullptr) return;
  if (value == "JUMP")
    animator->SetInteger("trigger", 40);
  else if (value == "FALL")
    animator->SetInteger("trigger", 2040);
}

void AnimationTool::Serialize(platform::FieldSet& fields) {
  fields.Field("playAnimation", playAnimation);
  fields.Field("animCtrl", animCtrl);
}

// ---- HideOcclusion ----

void HideOcclusion::Awake() {
  // A negative layer number leaves the object on the layer it has.
  if (LayerType::TEST >= 0) sceneObject().set_layer(LayerType::TEST);
}

void HideOcclusion::beginHide() {
  if (!prepared_) {
    // The two lists are made on the first hide and reused by every later one.
    prepared_ = true;
    // shared_ and hide_ get one entry for each renderer, with a default material standing in for a
    // null one, so that index i means the same in all three lists. rendererList must therefore
    // keep its size and order after the first hide.
    for (const auto& ref : rendererList) {
      const platform::Material shared = ref ? ref->sharedMaterial() : platform::Material();
      shared_.push_back(shared);
      const std::string blendName = shared.shader() + "_Blend";
      // Without a "_Blend" variant of the shader the renderer's own material is used for hiding
      // too, so the swap below changes nothing for it.
      if (ShaderLabs::getShader(blendName) == nullptr) {
        hide_.push_back(shared);
        continue;
      }
      platform::Material hide(blendName);
      if (shared.IsKeywordEnabled("_ALPHATEST_ON")) {
        hide.EnableKeyword("_ALPHATEST_ON");
        hide.SetFloat("_DoubleSided", 0.0f);
      } else {
        hide.SetFloat("_DoubleSided", 2.0f);
      }
      if (shared.IsKeywordEnabled("_WIND_ON")) hide.EnableKeyword("_WIND_ON");
      hide.SetTexture(platform::RenderNames::MainTexture, shared.GetTexture(platform::RenderNames::MainTexture));
      hide.set_color(shared.color());
      hide_.push_back(std::move(hide));
    }
  }
  // Only the materials are swapped here; Update() calls SetAlpha() afterwards to apply the current
  // alpha to them.
  for (size_t i = 0; i < rendererList.size(); ++i)
    if (platform::Renderer* renderer = rendererList[i].get()) renderer->material() = hide_[i];
  hidden_ = true;
}

void HideOcclusion::endHide() {
  for (size_t i = 0; i < rendererList.size() && i < shared_.size(); ++i)
    if (platform::Renderer* renderer = rendererList[i].get()) renderer->material() = shared_[i];
  hidden_ = false;
}

void HideOcclusion::SetAlpha() {
  for (const auto& ref : rendererList) {
    platform::Renderer* renderer = ref.get();
    if (renderer == nullptr) continue;
    platform::Material& material = renderer->material();
    material.SetFloat("_Alpha", alpha_);
    // The presenter reads only the main colour, so the fade also shows through its alpha.
    platform::Color color = material.color();
    color.a = alpha_;
    material.set_color(color);
  }
}

void HideOcclusion::Update() {
  const float dt = Time::deltaTime();
  if (hit_) {
    if (!hidden_) beginHide();
    // At the target alpha nothing more is written. With hideRate 2 and a 0.05 second frame, each
    // step above it takes off 0.1.
    if (alpha_ > TARGET_ALPHA) {
      alpha_ = std::max(alpha_ - dt * hideRate, TARGET_ALPHA);
      SetAlpha();
    }
  } else if (hidden_) {
    // The fade back starts from the current alpha, and hidden_ stays true until it ends, so a new
    // hit on the way just turns the fade round without swapping materials again.
    alpha_ += dt * hideRate;
    if (alpha_ >= 1.0f) {
      alpha_ = 1.0f;
      // The original materials return only at full alpha, so the change back from the blend
      // variant comes when the object is opaque again.
      endHide();
    } else {
      SetAlpha();
    }
  }
  // A hit counts for one frame only: the probe has to see the object again in the next one.
  hit_ = false;
}

void HideOcclusion::Serialize(platform::FieldSet& fields) {
  fields.Field("hideRate", hideRate);
  fields.Field("rendererList", rendererList);
}

// ---- LODHelper ----

void LODHelper::Awake() {
  auto* group = sceneObject().GetComponent<platform::LODGroup>();
  if (group == nullptr) group = sceneObject().AddComponent<platform::LODGroup>();
  std::vector<platform::Ref<platform::Renderer>> renderers;
  // The search starts at the children, so a renderer on this object itself is left out; `true`
  // includes inactive ones.
  for (platform::Transform* child : transform().children())
    for (platform::Renderer* renderer : child->sceneObject().GetComponentsInChildren<platform::Renderer>(true))
      renderers.emplace_back(renderer);
  if (!renderers.empty()) {
    group->SetLODs({platform::LOD{kScreenHeight, std::move(renderers)}});
    group->RecalculateBounds();
  }
  // Only this helper is removed once its work is done; the LODGroup stays on the object.
  platform::Destroy(this);
}

// ---- Wiggle ----

void Wiggle::Start() { origin_ = transform().position(); }

void Wiggle::Update() {
  t_ += Time::deltaTime();
  const float theta = t_ * fre;
  const float a = std::sin(0.2f * theta);
  const Vector3 wobble(std::sin(1.2f * theta), std::sin(theta), std::sin(0.5f * theta));
  // The slow factor `a` is 0 at time 0, so the motion starts without a jump, then swells and
  // fades. Each axis stays within power squared: a power of 2 allows up to 4 units, and 0.5 only
  // 0.25.
  transform().set_position(origin_ + wobble * (power * power * a));
}

void Wiggle::Serialize(platform::FieldSet& fields) {
  fields.Field("fre", fre);
  fields.Field("power", power);
}

// ---- CruiseTool ----

void CruiseTool::Start() {
  CameraCtrl::cam_dis_set = kCameraDistance;
  if (CameraCtrl* camera = CameraCtrl::inst()) camera->setTarget(&transform(), false, false);
  animator_ = sceneObject().GetComponent<platform::Animator>();
  controller_ = sceneObject().GetComponent<platform::CharacterController>();
}

void CruiseTool::setMoveState(int32_t state) {
  Vector3 sum;
  if ((state & MOVE_STATE_MOVE_UP) != 0) sum += Vector3::forward();
  if ((state & MOVE_STATE_MOVE_DOWN) != 0) sum += Vector3::back();
  if ((state & MOVE_STATE_MOVE_LEFT) != 0) sum += Vector3::left();
  if ((state & MOVE_STATE_MOVE_RIGHT) != 0) sum += Vector3::right();
  // Opposite directions cancel out, so up and down together count as standing still.
  moving_ = sum != Vector3::zero();
  moveDir_ = CameraCtrl::fixDirByCam(sum);
}

void CruiseTool::SetSpeed(float value) {
  platform::Animator* animator = animator_.get();
  // Nothing is sent to an animator whose object is inactive in the hierarchy.
  if (animator != nullptr && animator->sceneObject().activeInHierarchy()) animator->SetFloat("speed", value);
}

void CruiseTool::setMixValue(float value, float mixTime) {
  // A time of 0 or less sets the value at once and drops a running blend. This also keeps
  // blendTime_ above 0 for the division in Update().
  if (mixTime <= 0.0f) {
    current_ = value;
    SetSpeed(value);
    // A goal of -1 means no blend is running, so -1 cannot itself be a blend target.
    goal_ = -1.0f;
    return;
  }
  goal_ = value;
  blendTime_ = blendTimer_ = mixTime;
}

void CruiseTool::setDesRotationDir(Vector3 dir) {
  const Vector3 ground(dir.x, 0.0f, dir.z);
  // The height is dropped to keep the character upright; what remains may be zero, which gives no
  // direction to look in, so the present turn is kept.
  if (ground == Vector3::zero()) return;
  turnFrom_ = transform().rotation();
  turnTo_ = platform::Quaternion::LookRotation(ground, Vector3::up());
  rate_ = 0.0f;
}

void CruiseTool::Update() {
  const float dt = Time::deltaTime();
  if (const platform::InputState* input = KingdomWalker::input) {
    int32_t state = 0;
    if (input->GetKey("W")) state |= MOVE_STATE_MOVE_UP;
    if (input->GetKey("S")) state |= MOVE_STATE_MOVE_DOWN;
    if (input->GetKey("A")) state |= MOVE_STATE_MOVE_LEFT;
    if (input->GetKey("D")) state |= MOVE_STATE_MOVE_RIGHT;
    if (state != 0) {
      setMoveState(state);
      // Remembering the press means that releasing the keys stops the walk once. Later frames
      // without keys leave a state set through setMoveState() by other code alone.
      pressed_ = true;
    } else if (pressed_) {
      setMoveState(MOVE_STATE_NONE);
      pressed_ = false;
    }
  }

  platform::CharacterController* controller = controller_.get();
  if (moving_) {
    setDesRotationDir(moveDir_);
    // The blend is restarted every frame, so each step closes dt / 0.1 of the remaining gap. At
    // 0.02 seconds a frame that is a fifth: from 0 towards 0.2 the value goes 0.04, 0.072 and so
    // on.
    setMixValue(0.2f, 0.1f);
    if (controller != nullptr) controller->Move(moveDir_ * (speed * dt));
  } else {
    setMixValue(0.0f, 0.1f);
  }
  if (controller != nullptr) controller->Move(Vector3::down());  // gravity: one unit down each frame

  if (goal_ != -1.0f) {
    blendTimer_ -= dt;
    if (blendTimer_ <= 0.0f) {
      current_ = goal_;
      goal_ = -1.0f;
    } else {
      current_ += (goal_ - current_) * (1.0f - blendTimer_ / blendTime_);
    }
    SetSpeed(current_);
  }

  // A rate of -1 means no turn is running. While walking, setDesRotationDir() resets it to 0 each
  // frame, so a 0.02 second frame turns 0.12 of the remaining way; after the walk stops, the last
  // turn runs on to its end.
  if (rate_ != -1.0f) {
    rate_ += 6.0f * dt;
    if (rate_ >= 1.0f) {
      transform().set_rotation(turnTo_);
      rate_ = -1.0f;
    } else {
      transform().set_rotation(platform::Quaternion::Slerp(turnFrom_, turnTo_, rate_));
    }
  }
}

void CruiseTool::Serialize(platform::FieldSet& fields) { fields.Field("speed", speed); }

// ---- TimeTool ----

TimeTool* TimeTool::Instance() {
  // The tool sits on the main camera's object and is added on first use, so pending jobs belong to
  // that camera's component.
  platform::Camera* main = platform::Camera::main();
  if (main == nullptr) return nullptr;
  auto* tool = main->sceneObject().GetComponent<TimeTool>();
  return tool != nullptr ? tool : main->sceneObject().AddComponent<TimeTool>();
}

void TimeTool::delayCall(float time, Callback callback, std::any datas) {
  TimeTool* tool = Instance();
  // Without a main camera the request is dropped and its callback does not run.
  if (tool == nullptr) return;
  tool->jobs_.push_back({time, std::move(callback), std::move(datas)});
}

void TimeTool::Update() {
  const float dt = Time::deltaTime();
  // Jobs added by a callback wait for the next frame.
  std::vector<Job> due;
  // Due jobs are moved out before any callback runs, because a callback may call delayCall(), and
  // adding to jobs_ during this loop would invalidate the iterator.
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    it->left -= dt;
    // A delay of 0 therefore runs in the next Update() of the tool, not inside delayCall().
    if (it->left <= 0.0f) {
      due.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  // Jobs due in the same frame run in the order they were added, not by delay: one of 0.03 added
  // before one of 0.01 runs first if a single frame covers both.
  for (Job& job : due)
    if (job.callback) job.callback(job.datas);
}

}  // namespace Vantor
