/*
 * Turns each frame's touches into gestures by keeping one track per finger from its touch-down to
 * its end. Update first drops tracks whose finger has gone, then steps through the touches,
 * appends gestures to the frame's list, and last hands that list to the handlers. A track
 * remembers the start point, what the pickers hit there, and whether the finger has dragged or
 * swiped. It must run after the input's BeginFrame, because it reads the phases and movement set
 * there.
 */
#include "platform/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"

namespace Vantor::platform {

void GestureRecognizer::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) {
    // Touches still down lose their tracks, so after switching back on they are ignored until
    // their next Began.
    tracks_.clear();
    gestures_.clear();
  }
}

SwipeDirection GestureRecognizer::SwipeDirectionOf(Vector2 d, float threshold) {
  float ax = std::fabs(d.x), ay = std::fabs(d.y);
  if (!(std::max(ax, ay) > threshold)) return SwipeDirection::None;
  // A tie goes to the horizontal: with a threshold of 70, (80, -80) is Right, while (60, -80) is
  // Down.
  if (ax >= ay) return d.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
  return d.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void GestureRecognizer::Update(const InputState& input) {
  gestures_.clear();
  if (!enabled_) return;
  const std::vector<Touch>& touches = input.touches();
  // A track whose finger is gone (the input was reset) ends silently.
  std::erase_if(tracks_, [&](const Track& t) { return input.FindTouch(t.fingerId) == nullptr; });

  float pixelsPerPoint = settings_.pixelsPerPoint > 0.0f ? settings_.pixelsPerPoint : 1.0f;
  for (const Touch& touch : touches) {
    auto it =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.fingerId == touch.fingerId; });
    if (touch.phase == TouchPhase::Began) {
      // After a reset the same finger can be down again before this runs, so its old track is
      // still listed and must be replaced.
      if (it != tracks_.end()) tracks_.erase(it);
      tracks_.push_back(Track{touch.fingerId, touch.position, PickAt(touch.position)});
      continue;
    }
    if (it == tracks_.end()) continue;  // came down while we were switched off
    Track& track = *it;

    // A release that also moved passes through here first, so its last stretch can still start a
    // drag or complete a swipe.
    if (touch.deltaPosition != Vector2::zero()) {
      if (!track.dragging) {
        track.dragging = true;
        Emit(GestureType::DragStart, touch, track);
      }
      Emit(GestureType::Drag, touch, track);
      if (!track.swiped) {
        // Measured straight from the touch-down point, not along the path: at 2 pixels per point,
        // 150 pixels to the right are 75 points, beyond a threshold of 70.
        Vector2 points = (touch.position - track.start) / pixelsPerPoint;
        SwipeDirection direction = SwipeDirectionOf(points, settings_.swipeThreshold);
        if (direction != SwipeDirection::None) {
          track.swiped = true;
          Emit(GestureType::Swipe, touch, track, direction);
        }
      }
    }
    if (touch.ended()) {
      if (track.dragging) Emit(GestureType::DragEnd, touch, track);
      // A short drag still taps: moving 30 points under a threshold of 70 gives DragEnd and then
      // Tap.
      if (touch.phase == TouchPhase::Ended && !track.swiped) Emit(GestureType::Tap, touch, track);
      tracks_.erase(it);
    }
  }
  if (input.mouseScrollDelta() != 0.0f) {
    Gesture pinch;
    pinch.type = GestureType::Pinch;
    pinch.position = pinch.startPosition = input.mousePosition();
    pinch.deltaPinch = input.mouseScrollDelta() * settings_.wheelPinchPixels;
    gestures_.push_back(pinch);
  }
  Dispatch();
}

void GestureRecognizer::Emit(GestureType type, const Touch& touch, const Track& track, SwipeDirection direction) {
  gestures_.push_back(
      Gesture{type, touch.fingerId, touch.position, track.start, touch.deltaPosition, direction, track.pick});
}

void GestureRecognizer::Dispatch() {
  if (handlers_.empty()) return;
  for (const Gesture& gesture : gestures_) {
    // A snapshot of keys, so a handler may add or remove handlers while we call them.
    std::vector<int32_t> keys;
    keys.reserve(handlers_.size());
    for (const Entry& e : handlers_) keys.push_back(e.key);
    for (int32_t key : keys) {
      // Looked up afresh for each call, since an earlier handler may have removed this one.
      auto it = std::find_if(handlers_.begin(), handlers_.end(), [key](const Entry& e) { return e.key == key; });
      if (it == handlers_.end()) continue;
      Handler handler = it->handler;  // the entry may go away while it runs
      try {
        handler(gesture);
      } catch (const std::exception& error) {
        Log::Exception(error);
      }
    }
  }
}

int32_t GestureRecognizer::AddHandler(Handler handler) {
  // Keys count up and are not reused after a removal, so an old key can't remove a newer handler.
  int32_t key = nextKey_++;
  handlers_.push_back({key, std::move(handler)});
  return key;
}

void GestureRecognizer::RemoveHandler(int32_t key) {
  std::erase_if(handlers_, [key](const Entry& e) { return e.key == key; });
}

void GestureRecognizer::AddPicker(const IPicker* picker) {
  if (picker != nullptr && std::find(pickers_.begin(), pickers_.end(), picker) == pickers_.end())
    pickers_.push_back(picker);
}

void GestureRecognizer::RemovePicker(const IPicker* picker) { std::erase(pickers_, picker); }

std::optional<PickHit> GestureRecognizer::PickAt(Vector2 screenPoint) const {
  for (const IPicker* picker : pickers_) {
    if (auto hit = picker->Pick(screenPoint)) return hit;
  }
  return std::nullopt;
}

}  // namespace Vantor::platform
