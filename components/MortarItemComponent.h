#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/GemstoneComponent.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// The mortar: a two-by-two blocker hit by coloured matches in the order red, yellow, green, blue (its colour
/// grid in sequence mode). Every accepted colour turns it a quarter; after the last one, once the turning has
/// run out, it fires four shells at the squares with the most targets, each hitting the three-by-three around
/// its cell one second after it leaves, and ends 1.9 s after the first shell.
class MortarItemComponent : public GemstoneComponent {
 public:
  /// Seconds from the start of firing to each shell.
  static constexpr std::array<float, 4> bulletIntervals{0.0f, 0.29f, 0.64f, 0.95f};
  /// Turning time added by each accepted colour, by the colours taken before it.
  static constexpr std::array<float, 4> rotateIntervals{0.0f, 0.3f, 0.64f, 1.0f};
  static constexpr float disposeDelay = 1.9f;
  /// Seconds from a shell's start to its hit.
  static constexpr float shellFlightDelay = 1.0f;

  MortarItemComponent() : GemstoneComponent("MortarItemComponent") {}

  /// Turning time still to run before firing.
  float DisposeTime() const { return diposeTime; }
  bool Firing() const { return firing; }

  /// The cell a shell aims at: the best three-by-three of the board's remaining targets outside the mortar,
  /// else a normal gem drawn from the level generator, else a random attackable cell; none when the board
  /// offers nothing.
  std::optional<platform::Vector2Int> FindTargetCell() const;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnInitFinish();
  void OnLifeChange(int32_t life);
  void OnDispose();
  void TryFire();
  void Fire(int32_t index);
  void Finish();

  float diposeTime = 0.0f;
  bool firing = false;
};

}  // namespace Vantor
