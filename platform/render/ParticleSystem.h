#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Gradient.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// What a system does once it has stopped and its last particle has died.
enum class ParticleStopAction : int32_t { None = 0, Disable = 1, Destroy = 2 };
enum class ParticleStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSimulationSpace : int32_t { Local = 0, World = 1 };

/// A burst: `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
/// `repeatInterval` apart.
struct ParticleBurst {
  float time = 0.0f;
  int32_t count = 30;
  int32_t cycles = 1;
  float repeatInterval = 0.01f;
};

/// One live particle. Positions are local to the system's object in Local space, world positions otherwise.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color startColor = Color::white();
  /// The colour now: the start colour times the colour over life at this age.
  Color color = Color::white();
};

/// Particle settings, filled on the stack and handed to ParticleSystem::set_settings, or read from a template.
struct ParticleSettings {
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  /// Colour over life: the start colour is multiplied by a blend from colorOverLifetimeStart (birth) to
  /// colorOverLifetimeEnd (death) while enabled, or by the gradient at the particle's age when it has keys.
  bool colorOverLifetime = false;
  Color colorOverLifetimeStart = Color::white();
  Color colorOverLifetimeEnd = Color::white();
  Gradient colorOverLifetimeGradient;
  /// Gravity's pull on the particles, as a share of 9.81 units per second squared downwards.
  float gravityModifier = 0.0f;
  /// Particles are born in a circle of this radius in the object's XY plane, flying outwards.
  float shapeRadius = 1.0f;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  /// Also the bound of one frame's emission, whatever the rate and bursts ask; at most 100000.
  int32_t maxParticles = 1000;
  bool playOnAwake = true;
  ParticleStopAction stopAction = ParticleStopAction::None;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  /// The seed of the system's own random numbers, so an effect looks the same on every run.
  uint32_t randomSeed = 1;
};

/// Particles as data: emission by rate and bursts, ageing, movement and colour over life, advanced in the
/// component's update by the frame time. Nothing is drawn here; a ParticleSystemRenderer on the same object
/// puts the particles in the draw list.
///  - Play starts (or resumes) the system; with playOnAwake it starts by itself in its first update after
///    being enabled (so settings given right after AddComponent apply).
///  - A non-looping system stops emitting after its duration and stops playing when its last particle dies.
///  - Stop ends emission (and with StopEmittingAndClear removes the particles); the system no longer plays.
///  - Once stopped with no particle left, the stop action runs: Destroy removes the object at the end of the
///    frame, Disable deactivates it.
/// Play, Stop, Clear and Pause reach the systems on child objects too unless asked otherwise.
class ParticleSystem : public Component {
 public:
  const ParticleSettings& settings() const { return settings_; }
  /// Takes effect for the particles born from now on.
  void set_settings(const ParticleSettings& settings);

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  /// Removes every particle at once; emission goes on.
  void Clear(bool withChildren = true);
  /// Spawns `count` particles now, whether playing or not.
  void Emit(int32_t count);

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return emitting_; }
  /// Playing or still holding particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  int32_t particleCount() const { return int32_t(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances the system by dt seconds (what Update does with the frame time).
  void Simulate(float dt);

  /// The sprite renderer (and its sprite) whose shape the particles are meant to be born on. Recorded for
  /// the effects that set it; emission still uses the circle of `shapeRadius`.
  SpriteRenderer* shapeSpriteRenderer() const { return shapeSpriteRenderer_.get(); }
  Sprite* shapeSprite() const { return shapeSprite_.get(); }
  void SetShapeSprite(SpriteRenderer* renderer, Sprite* sprite) {
    shapeSpriteRenderer_ = renderer;
    shapeSprite_ = sprite;
  }

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <typename F>
  void ForEach(bool withChildren, F&& action);
  void Restart();
  void EmitOne();
  int32_t Room() const;
  float NextRandom();  // in [0, 1)
  void EmitDue(float from, float to);
  /// The colour over life at a fraction 0..1 of a particle's life.
  Color ColorAtAge(float t) const;
  void RunStopAction();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool hasPlayed_ = false;
  bool stopActionDone_ = false;
  bool playOnEnable_ = false;  // enabled since the last update: playOnAwake starts it there
  float time_ = 0.0f;          // seconds into the current cycle, after the start delay
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
  uint32_t random_ = 1;
  Ref<SpriteRenderer> shapeSpriteRenderer_;
  Ref<Sprite> shapeSprite_;
};

}  // namespace Vantor::platform
