#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/input/IPicker.h"
#include "platform/input/InputState.h"

namespace Vantor::platform {

/// Same numbers as the game's direction enumeration (None 0, Up 1, Down 2, Left 3, Right 4).
enum class SwipeDirection : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

/// The recogniser makes the first five; the others are the rest of the gesture set that touch handlers and
/// the scripts name (a two-finger pinch or twist, the phases of a bare touch, the end of a swipe).
enum class GestureType : int32_t {
  Tap = 0,
  DragStart = 1,
  Drag = 2,
  DragEnd = 3,
  Swipe = 4,
  TouchStart = 5,
  TouchDown = 6,
  TouchUp = 7,
  SwipeEnd = 8,
  Twist = 9,
  TwistEnd = 10,
  Pinch = 11,
  PinchEnd = 12,
  DoubleTap = 13,
  LongTap = 14,
};

/// One recognised gesture of one finger in this frame. Positions are screen pixels, y up.
struct Gesture {
  GestureType type = GestureType::Tap;
  int32_t fingerId = 0;
  Vector2 position;
  Vector2 startPosition;
  /// Movement since the previous frame.
  Vector2 deltaPosition;
  /// Set on swipes.
  SwipeDirection direction = SwipeDirection::None;
  /// What the pickers found under the touch-down point, if anything.
  std::optional<PickHit> pick;
  /// Set on pinches: the change of the two fingers' distance this frame, in pixels (apart is positive).
  float deltaPinch = 0.0f;
  /// Set on twists: the turn of the two fingers this frame, in degrees.
  float twistAngle = 0.0f;

  Vector2 totalDelta() const { return position - startPosition; }
};

struct GestureSettings {
  /// How far, in screen points, a drag must go along one axis before it is a swipe. Exactly this
  /// far is not enough.
  float swipeThreshold = 70.0f;
  /// Screen pixels per screen point (1 on the desktop).
  float pixelsPerPoint = 1.0f;
  /// The mouse wheel is the desktop's pinch: one notch away from the player spreads the fingers this far.
  float wheelPinchPixels = 40.0f;
};

/// Turns touches into taps, drags and swipes, once a frame after InputState::BeginFrame.
///  - Drag: DragStart and Drag on the first frame a touch moves, Drag on each later moving frame,
///    DragEnd when it ends or is cancelled.
///  - Swipe: once per touch, on the frame its distance from the touch-down point goes beyond the
///    threshold on either axis; horizontal when |dx| >= |dy|.
///  - Tap: when a touch ends (not cancelled) without having swiped.
///  - Pinch: on a frame the mouse wheel turns, at the mouse, with deltaPinch = notches x wheelPinchPixels.
/// The global switch: while disabled there are no gestures at all, and touches that were down when
/// it was switched off give none for the rest of their life.
class GestureRecognizer {
 public:
  using Handler = std::function<void(const Gesture&)>;

  explicit GestureRecognizer(GestureSettings settings = {}) : settings_(settings) {}

  const GestureSettings& settings() const { return settings_; }
  void set_settings(const GestureSettings& settings) { settings_ = settings; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  void Update(const InputState& input);
  /// This frame's gestures, in touch order; for each touch in the order DragStart, Drag, Swipe, DragEnd, Tap.
  const std::vector<Gesture>& gestures() const { return gestures_; }

  /// Handlers run for every gesture at the end of Update, in the order added. A throwing handler is
  /// logged and the others still run; handlers added or removed meanwhile count from the next gesture.
  int32_t AddHandler(Handler handler);
  void RemoveHandler(int32_t key);

  /// Pickers say what each touch-down hit; asked in the order added, the first hit wins.
  /// The picker is owned by you and must stay alive until removed.
  void AddPicker(const IPicker* picker);
  void RemovePicker(const IPicker* picker);

  /// The swipe rule on a movement in screen points: None unless it goes beyond the threshold on an axis.
  static SwipeDirection SwipeDirectionOf(Vector2 deltaPoints, float threshold);

 private:
  struct Track {
    int32_t fingerId;
    Vector2 start;
    std::optional<PickHit> pick;
    bool dragging = false;
    bool swiped = false;
  };
  std::optional<PickHit> PickAt(Vector2 screenPoint) const;
  void Emit(GestureType type, const Touch& touch, const Track& track, SwipeDirection direction = SwipeDirection::None);
  void Dispatch();

  GestureSettings settings_;
  bool enabled_ = true;
  std::vector<Track> tracks_;
  std::vector<Gesture> gestures_;
  struct Entry {
    int32_t key;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int32_t nextKey_ = 1;
  std::vector<const IPicker*> pickers_;
};

}  // namespace Vantor::platform
