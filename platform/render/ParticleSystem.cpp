/*
 * Runs a particle effect on the CPU. Each Update picks a time step and passes it to Simulate,
 * which first moves, ages and recolours the living particles, then emits new ones, and at last
 * checks whether the effect has ended. Emission runs on a cycle clock, time_, going from 0 to the
 * duration and wrapping when looping. The flags playing_, paused_ and emitting_ are separate:
 * particles already born live on after emission stops. Settings enter through set_settings, which
 * enforces the limits the loops here depend on.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

constexpr float kGravity = 9.81f;

// Shorter cycles would make a long frame loop for ever over its bursts.
constexpr float MinimumDuration = 0.001f;
// A document may ask for any number; the particles are kept in memory, so the count has a ceiling.
constexpr int32_t MaximumParticles = 100000;
// No frame can take more than the ceiling, so a larger rate only says the document is wrong.
constexpr float MaximumRate = float(MaximumParticles);

}  // namespace

void ParticleSystem::set_settings(const ParticleSettings& settings) {
  settings_ = settings;
  settings_.duration = std::max(settings_.duration, MinimumDuration);
  settings_.maxParticles = std::clamp<int32_t>(settings_.maxParticles, 0, MaximumParticles);
  // Xorshift never leaves zero, so a zero seed becomes 1. Each call restarts the random sequence,
  // even if only another setting changed.
  random_ = settings_.randomSeed != 0 ? settings_.randomSeed : 1u;
}

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

// Rewinds the clock, delay and leftover emission, and rearms the stop action. Living particles
// stay, and the random sequence goes on from where it was.
void ParticleSystem::Restart() {
  playing_ = true;
  paused_ = false;
  emitting_ = true;
  hasPlayed_ = true;
  stopActionDone_ = false;
  time_ = 0.0f;
  delayLeft_ = std::max(settings_.startDelay, 0.0f);
  rateCarry_ = 0.0f;
}

// A paused system resumes at its old cycle time, a stopped one starts over, and one already
// playing is left alone. The pending automatic start is cancelled because this call replaces it.
void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    system.playOnEnable_ = false;
    if (system.paused_) {
      system.paused_ = false;
      system.playing_ = true;
    } else if (!system.playing_) {
      system.Restart();
    }
  });
}

// Without clearing, the particles already out keep moving until they die, and only then can the
// stop action run.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& system) {
    system.playing_ = false;
    system.paused_ = false;
    system.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    if (!system.playing_) return;
    system.playing_ = false;
    system.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Never negative, even when maxParticles was lowered below the number now alive.
int32_t ParticleSystem::Room() const { return std::max<int32_t>(settings_.maxParticles - particleCount(), 0); }

void ParticleSystem::Emit(int32_t count) {
  // Never more than the system holds: asking for 10^8 particles emits what fits and stops.
  count = std::min(count, Room());
  for (int32_t i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::NextRandom() {
  // xorshift32: the system's own sequence, so effects never draw on the game's random numbers.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and always
  // below 1.
  return float(random_ >> 8) / 16777216.0f;
}

// Spawns a particle on a disc in the local XY plane, moving straight out from the centre. The
// radius is drawn evenly, so particles crowd towards the middle.
void ParticleSystem::EmitOne() {
  if (int32_t(particles_.size()) >= settings_.maxParticles) return;
  float angle = NextRandom() * 2.0f * Mathf::PI;
  float radius = NextRandom() * std::max(settings_.shapeRadius, 0.0f);
  Vector3 direction(std::cos(angle), std::sin(angle), 0.0f);
  Particle p;
  p.position = direction * radius;
  p.velocity = direction * settings_.startSpeed;
  // In world space, position and velocity are converted once, at birth, so later movement of the
  // object does not carry the particle along.
  if (settings_.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  p.lifetime = settings_.startLifetime;
  p.size = settings_.startSize;
  p.startColor = settings_.startColor;
  p.color = settings_.colorOverLifetime ? settings_.startColor * ColorAtAge(0.0f) : settings_.startColor;
  particles_.push_back(p);
}

// Gradient keys take precedence; the plain start and end colours serve only when the gradient has
// none.
Color ParticleSystem::ColorAtAge(float t) const {
  if (!settings_.colorOverLifetimeGradient.empty()) return settings_.colorOverLifetimeGradient.Evaluate(t);
  return Color::Lerp(settings_.colorOverLifetimeStart, settings_.colorOverLifetimeEnd, t);
}

// Emits what falls due in the part of the cycle from `from` up to but not including `to`. The open
// end means that a burst on the border of two steps fires once, in the later one.
void ParticleSystem::EmitDue(float from, float to) {
  if (to <= from) return;
  // Whatever the rate, one step emits at most the room left; the rest of a huge rate is dropped.
  const double carry = double(rateCarry_) + double(std::max(settings_.rateOverTime, 0.0f)) * double(to - from);
  const double whole = std::isfinite(carry) ? std::floor(carry) : 0.0;
  // The fraction is carried over, so low rates still emit: at 10 per second, a step of 0.25 s
  // gives 2.5, which emits 2 and keeps 0.5. A result that is not finite is dropped, so that it
  // cannot spoil later steps.
  rateCarry_ = std::isfinite(carry) ? float(carry - whole) : 0.0f;
  if (whole >= 1.0) Emit(whole >= double(Room()) ? Room() : int32_t(whole));
  for (const ParticleBurst& burst : settings_.bursts) {
    if (burst.count <= 0) continue;
    const int32_t cycles = std::max<int32_t>(burst.cycles, 1);
    const float interval = std::max(burst.repeatInterval, 0.0f);
    if (!(interval > 0.0f)) {
      // Every repeat falls at the same moment.
      if (burst.time >= from && burst.time < to && burst.time < settings_.duration)
        Emit(int64_t(burst.count) * cycles >= Room() ? Room() : burst.count * cycles);
      continue;
    }
    // Start at the first repeat that can fall in the step, so a huge repeat count is never walked through.
    const double passed = std::floor((double(from) - double(burst.time)) / double(interval));
    // Begins one repeat early to allow for rounding; the `at >= from` test drops it if it is
    // already past. With time 0, interval 1 and from 5, c starts at 4 and the first emission is at
    // 5.
    int32_t c = passed > 1.0 ? int32_t(std::min(passed - 1.0, double(cycles))) : 0;
    for (; c < cycles && Room() > 0; ++c) {
      const float at = burst.time + float(c) * interval;
      if (at >= settings_.duration || at >= to) break;
      if (at >= from) Emit(burst.count);
    }
  }
}

// A negative, NaN or infinite step counts as zero, which still lets the end-of-effect checks run.
// A paused system returns before anything ages.
void ParticleSystem::Simulate(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
  if (paused_) return;

  const float fall = settings_.gravityModifier * kGravity * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
  }
  // Runs before emission, so the dead make room under maxParticles, and new particles start at age
  // 0 without being moved in this step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (settings_.colorOverLifetime) {
    for (Particle& p : particles_) {
      float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
      p.color = p.startColor * ColorAtAge(t);
    }
  }

  if (playing_ && emitting_) {
    float step = dt;
    if (delayLeft_ > 0.0f) {
      delayLeft_ -= step;
      // Time beyond the delay goes to emission: with 0.5 s left and a step of 0.6 s, 0.1 s
      // remains.
      step = delayLeft_ < 0.0f ? -delayLeft_ : 0.0f;
      if (delayLeft_ < 0.0f) delayLeft_ = 0.0f;
    }
    // A step of many whole cycles (a long hitch, a tiny duration) emits like one cycle and the rest.
    if (settings_.loop && step > 2.0f * settings_.duration)
      step = settings_.duration + std::fmod(step, settings_.duration);
    // Splits the step at the cycle's end. With duration 1, time_ 0.9 and a step of 0.3, a looping
    // system emits for 0.9 to 1, wraps, then emits for 0 to 0.2; one that does not loop stops
    // emitting at 1.
    while (step > 0.0f && emitting_) {
      float end = time_ + step;
      if (end < settings_.duration) {
        EmitDue(time_, end);
        time_ = end;
        break;
      }
      EmitDue(time_, settings_.duration);
      step = end - settings_.duration;
      if (settings_.loop) {
        time_ = 0.0f;
        if (step == 0.0f) break;
      } else {
        time_ = settings_.duration;
        emitting_ = false;
      }
    }
  }
  // A system that has finished emitting counts as playing until its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  // hasPlayed_ keeps a system that never started from running its stop action, and stopActionDone_
  // limits the action to once per start.
  if (!playing_ && !paused_ && hasPlayed_ && !stopActionDone_ && particles_.empty()) RunStopAction();
}

void ParticleSystem::RunStopAction() {
  stopActionDone_ = true;
  switch (settings_.stopAction) {
    case ParticleStopAction::Destroy: Destroy(&sceneObject()); break;
    case ParticleStopAction::Disable: sceneObject().SetActive(false); break;
    case ParticleStopAction::None: break;
  }
}

// Only notes the request; the start itself waits for the next Update.
void ParticleSystem::OnEnable() { playOnEnable_ = true; }

void ParticleSystem::OnDisable() { playOnEnable_ = false; }

void ParticleSystem::Update() {
  if (playOnEnable_) {
    playOnEnable_ = false;
    if (settings_.playOnAwake && !playing_ && !paused_) Restart();
  }
  Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Works on a copy of the settings for both directions. When reading, the packed lists are unpacked
// and checked, and the copy is put in place only at the end.
void ParticleSystem::Serialize(FieldSet& fields) {
  ParticleSettings s = settings_;
  fields.Field("duration", s.duration);
  fields.Field("loop", s.loop);
  fields.Field("startDelay", s.startDelay);
  fields.Field("startLifetime", s.startLifetime);
  fields.Field("startSpeed", s.startSpeed);
  fields.Field("startSize", s.startSize);
  fields.Field("startColor", s.startColor);
  fields.Field("colorOverLifetime", s.colorOverLifetime);
  fields.Field("colorOverLifetimeStart", s.colorOverLifetimeStart);
  fields.Field("colorOverLifetimeEnd", s.colorOverLifetimeEnd);
  // Gradient keys as [time, r, g, b] and [time, alpha].
  std::vector<Vector4> colorKeys;
  for (const auto& k : s.colorOverLifetimeGradient.colorKeys)
    colorKeys.emplace_back(k.time, k.color.r, k.color.g, k.color.b);
  std::vector<Vector2> alphaKeys;
  for (const auto& k : s.colorOverLifetimeGradient.alphaKeys) alphaKeys.emplace_back(k.time, k.alpha);
  fields.Field("colorGradientKeys", colorKeys);
  fields.Field("alphaGradientKeys", alphaKeys);
  fields.Field("gravityModifier", s.gravityModifier);
  fields.Field("shapeRadius", s.shapeRadius);
  fields.Field("rateOverTime", s.rateOverTime);
  // Bursts as [time, count, cycles, repeatInterval].
  std::vector<Vector4> bursts;
  for (const auto& b : s.bursts) bursts.emplace_back(b.time, float(b.count), float(b.cycles), b.repeatInterval);
  fields.Field("bursts", bursts);
  fields.Field("maxParticles", s.maxParticles);
  fields.Field("playOnAwake", s.playOnAwake);
  fields.Field("stopAction", s.stopAction);
  fields.Field("simulationSpace", s.simulationSpace);
  fields.Field("useUnscaledTime", s.useUnscaledTime);
  fields.Field("randomSeed", s.randomSeed);
  if (!fields.reading()) return;
  s.colorOverLifetimeGradient.colorKeys.clear();
  for (const Vector4& k : colorKeys) s.colorOverLifetimeGradient.colorKeys.push_back({k.x, Color(k.y, k.z, k.w, 1.0f)});
  s.colorOverLifetimeGradient.alphaKeys.clear();
  for (const Vector2& k : alphaKeys) s.colorOverLifetimeGradient.alphaKeys.push_back({k.x, k.y});
  // Evaluate needs sorted keys, and the document may list them in any order.
  s.colorOverLifetimeGradient.SortKeys();
  s.bursts.clear();
  for (const Vector4& b : bursts) {
    int32_t count = Mathf::RoundToInt(b.y);
    // Negated so that NaN is caught as well as a count that is too large; the rate check below
    // does the same.
    if (!(b.y <= float(MaximumParticles))) {
      fields.ReportClamped("bursts", double(b.y), double(MaximumParticles));
      count = MaximumParticles;
    }
    s.bursts.push_back({b.x, count, Mathf::RoundToInt(b.z), b.w});
  }
  if (!(s.rateOverTime <= MaximumRate)) {
    fields.ReportClamped("rateOverTime", double(s.rateOverTime), double(MaximumRate));
    s.rateOverTime = MaximumRate;
  }
  // The stored number may match no enumerator, so unknown values fall back to a defined choice.
  if (int32_t(s.stopAction) < 0 || int32_t(s.stopAction) > 2) s.stopAction = ParticleStopAction::None;
  if (int32_t(s.simulationSpace) < 0 || int32_t(s.simulationSpace) > 1)
    s.simulationSpace = ParticleSimulationSpace::Local;
  set_settings(s);
}

}  // namespace Vantor::platform
