#pragma once

#include <cstdint>

namespace Vantor {

/// The board's tuning values. The constants never change; the static values are set when the program starts
/// and some of them are written by the scripts (ShockBaseValue, addRationMin and addRationMax).
class GlobalDefine {
 public:
  GlobalDefine() = delete;

  static constexpr int32_t InitGold = 3000;
  /// Item id of gold.
  static constexpr int32_t GOLD_ITEM = 1000021;
  /// Cell pitch in board units.
  static constexpr float GridSize = 1.22f;
  static constexpr int32_t BulterGiftItemCount = 5;

  /// Vibration strength of the common board vibrations; the scripts may set it.
  static inline int64_t ShockBaseValue = 8;
  /// Vibration strength when a light sphere's ray reaches a target.
  static inline int64_t ShockLightTarget = 6;
  /// Strength of the rocket's vibration (8 pulses 0.02 s apart).
  static inline int64_t ShockRocket = 10;

  /// Bounds of the drop-ratio test adjustment; the scripts set both together.
  static inline int32_t addRationMin = -3;
  static inline int32_t addRationMax = 3;

  /// Scale a hit normal gem shrinks to, and the time of that shrink (ease in-sine).
  static inline float NormalDisposeScale = 0.3f;
  static inline float NormalGemZoomoutTime = 0.11f;
  /// Delay before a gem of a simple match is removed.
  static inline float NormalGemKillDelay = 0.1f;
  /// Delay when a special item triggered the removal.
  static inline float NormalGemItemTriggerKillDelay = 0.15f;
  /// Delay in every other case, and for gems that a light sphere removes.
  static inline float NormalGemLightTriggerKillDelay = 0.2f;
  /// Time of gems gathering into a new special item; the cell stays frozen (Replace) for it.
  static inline float NormalGemCompositeTime = 0.15f;
  /// Freeze time of a cell emptied by a rectangle (freeze Drop) or circle (freeze Default) damage.
  static inline float DamageFreezeTime = 0.1f;
  /// Fall distance after t seconds: DropParam1 * t * t + DropParam2 * t, never below 0.
  static inline float DropParam1 = 22.0f;
  static inline float DropParam2 = 6.036f;
  /// Head start of a piece falling behind another: its fall time starts at the leader's minus this.
  static inline float PreviouGemFrezzeTime = 0.02f;
  /// When true, a plane launched by a light sphere removes its own cell's item at take-off.
  static inline bool LightPlaneTakeoffDamage = false;
  /// Longest search time of a light sphere over common gems before it stops waiting for targets.
  static inline float LightCommonGemMaxTime = 2.5f;
  /// Drag distance beyond which a drag on a piece becomes a swipe, in design points of the 1080 x 1920 phone
  /// screen (see ScreenPixelsPerDesignPoint): on that phone 70 pixels, elsewhere as far on the board.
  static inline float SwipeThreshold = 70.0f;
  /// The width and height of the screen the board's layout is made for.
  static constexpr float DesignWidth = 1080.0f;
  static constexpr float DesignHeight = 1920.0f;
  /// Screen pixels per design point: the inverse of the board's screen fit s = max(1920 / height, 1080 / width),
  /// written as min(height / 1920, width / 1080) so that round screen sizes give exact distances. 1 for a
  /// screen without size.
  static float ScreenPixelsPerDesignPoint(float width, float height) {
    if (!(width > 0.0f) || !(height > 0.0f)) return 1.0f;
    const float byHeight = height / DesignHeight;
    const float byWidth = width / DesignWidth;
    return byHeight < byWidth ? byHeight : byWidth;
  }
  /// Number of columns and of rows of the board grid's storage.
  static inline int32_t LevelMaxColumn = 20;

  // Kept for the scripts and tools that still name them; the board reads none of these.
  static inline int32_t LevelMinRow = 20;
  static inline float LevelTimeScale = 1.0f;
  static inline float FallChaseInterval = 0.06f;
  static inline float FallChaseMax = 0.2f;
  static inline bool ComposeGoldenThief = false;
};

}  // namespace Vantor
