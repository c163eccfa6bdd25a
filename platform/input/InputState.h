#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

namespace Vantor::platform {

/// The input of one frame: touches with their phases, key transitions, the mouse position. Raw events
/// queue up through Push and become this frame's state in BeginFrame, which the frame driver calls
/// once at the start of each frame.
///
/// A finger or key changes phase at most once a frame, so no reader misses a Began, an Ended, a down
/// or an up: the events of a finger that follow its Began or its end in the same frame, and the events
/// of a key that follow its down or up, wait for the next frame. Moves before an end merge into it.
class InputState {
 public:
  /// Queues a raw event for the next BeginFrame. Mouse button events become finger 0.
  void Push(InputEvent event);
  void BeginFrame();
  /// Forgets every touch, key and queued event (focus lost, scene reset).
  void Reset();

  /// This frame's touches, in the order their fingers came down.
  const std::vector<Touch>& touches() const { return touches_; }
  int32_t touchCount() const { return int32_t(touches_.size()); }
  /// Throws ArgumentError when the index is out of range.
  const Touch& GetTouch(int32_t index) const;
  /// The touch of that finger this frame, or null.
  const Touch* FindTouch(int32_t fingerId) const;

  /// Held this frame.
  bool GetKey(std::string_view name) const;
  /// Went down this frame.
  bool GetKeyDown(std::string_view name) const;
  /// Went up this frame.
  bool GetKeyUp(std::string_view name) const;

  /// The text typed this frame, in the order it was typed: the typed characters (UTF-8), "\b" for each press of
  /// Backspace and "\n" for each press of Return or the keypad's Enter. Typing is a stream, not a key state:
  /// it never waits for the next frame.
  const std::string& inputString() const { return inputString_; }

  /// Last known mouse position, in screen pixels; moves with or without a button.
  Vector2 mousePosition() const { return mousePosition_; }
  /// The mouse wheel's turn this frame, in notches (away from the player positive).
  float mouseScrollDelta() const { return scroll_; }
  /// Frames begun so far.
  int64_t frameCount() const { return frameCount_; }

 private:
  struct Queued {
    InputEvent event;
    bool fromMouse;
  };
  Touch* Find(int32_t fingerId);
  /// Applies one event; false when it must wait for the next frame.
  bool Apply(const Queued& queued, std::vector<int32_t>& lockedFingers, std::vector<std::string>& lockedKeys);

  std::vector<Queued> queue_;
  std::string typed_;  // typed since the last BeginFrame
  std::string inputString_;
  bool mouseHeld_ = false;  // as of the last pushed event
  std::vector<Touch> touches_;
  std::vector<std::string> held_, down_, up_;
  Vector2 mousePosition_;
  float scroll_ = 0.0f;
  int64_t frameCount_ = 0;
};

}  // namespace Vantor::platform
