#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace Vantor::platform {
namespace {

constexpr int32_t kVelocityIterations = 8;
constexpr int32_t kPositionIterations = 3;

struct State {
  Vector2 gravity{0.0f, -9.81f};
  std::unique_ptr<b2World> world;
  std::vector<Rigidbody2D*> bodies;  // in the order they joined, so every step walks them alike
  std::vector<HingeJoint2D*> joints;  // enabled hinges, in the order they were enabled
  b2Body* ground = nullptr;
  std::weak_ptr<void> hook;
};

State& state() {
  static State s;
  return s;
}

// Held by the engine's hook: when the engine goes, so does the world (its bodies have left by then).
struct HookToken {
  ~HookToken() {
    State& s = state();
    s.bodies.clear();
    for (HingeJoint2D* joint : s.joints) joint->OnWorldGone();
    s.ground = nullptr;
    s.world.reset();
  }
};

void EnsureHooked() {
  State& s = state();
  if (!s.hook.expired()) return;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  auto token = std::make_shared<HookToken>();
  s.hook = token;
  engine->AddHook(FramePhase::FixedUpdate, [token] { Physics2D::Simulate(Time::fixedDeltaTime()); });
}

}  // namespace

Vector2 Physics2D::gravity() { return state().gravity; }

void Physics2D::set_gravity(Vector2 gravity) {
  state().gravity = gravity;
  if (state().world) state().world->SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2D::RegisterComponents() {
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<HingeJoint2D>("HingeJoint2D");
}

bool Physics2D::HasWorld() { return state().world != nullptr; }

b2World& Physics2D::World() {
  State& s = state();
  EnsureHooked();
  if (!s.world) s.world = std::make_unique<b2World>(b2Vec2(s.gravity.x, s.gravity.y));
  return *s.world;
}

void Physics2D::Simulate(float dt) {
  State& s = state();
  if (!s.world || !(dt > 0.0f)) return;
  for (Rigidbody2D* body : s.bodies) body->PushPlacement();
  // Hinges whose bodies (re)joined since the last step.
  for (size_t i = 0; i < s.joints.size(); ++i) s.joints[i]->Join();
  s.world->Step(dt, kVelocityIterations, kPositionIterations);
  // A placement may destroy objects through other components; the list is walked by index.
  for (size_t i = 0; i < s.bodies.size(); ++i) s.bodies[i]->PullPlacement();
}

void Physics2D::Join(Rigidbody2D* body) {
  State& s = state();
  if (std::find(s.bodies.begin(), s.bodies.end(), body) == s.bodies.end()) s.bodies.push_back(body);
}

void Physics2D::Leave(Rigidbody2D* body) {
  State& s = state();
  std::erase(s.bodies, body);
  if (body->body_ != nullptr) {
    // Box2D takes a body's joints down with it: the hinges forget theirs first.
    for (HingeJoint2D* joint : s.joints) {
      if (joint->joint_ == nullptr) continue;
      if (joint->joint_->GetBodyA() == body->body_ || joint->joint_->GetBodyB() == body->body_) joint->Drop();
    }
  }
  if (body->body_ != nullptr && s.world) s.world->DestroyBody(body->body_);
  body->body_ = nullptr;
}

void Physics2D::List(HingeJoint2D* joint) {
  State& s = state();
  if (std::find(s.joints.begin(), s.joints.end(), joint) == s.joints.end()) s.joints.push_back(joint);
}

void Physics2D::Unlist(HingeJoint2D* joint) { std::erase(state().joints, joint); }

b2Body* Physics2D::Ground() {
  State& s = state();
  if (s.ground == nullptr) {
    b2BodyDef def;
    def.type = b2_staticBody;
    s.ground = World().CreateBody(&def);
  }
  return s.ground;
}

}  // namespace Vantor::platform
