#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Vector.h"

namespace Vantor::platform {

enum class InputEventType : int32_t {
  FingerDown = 0,
  FingerMove = 1,
  FingerUp = 2,
  FingerCancel = 3,
  MouseDown = 4,  // the primary button
  MouseMove = 5,
  MouseUp = 6,
  KeyDown = 7,
  KeyUp = 8,
  /// The mouse wheel turned: `position.y` notches, away from the player positive.
  Wheel = 9,
  /// Text the keyboard typed (one or more UTF-8 characters) while the program asked for typed text.
  Text = 10,
};

/// One raw event as a presenter (or a test) reports it. Positions are screen pixels, y up.
struct InputEvent {
  InputEventType type = InputEventType::FingerDown;
  int32_t fingerId = 0;
  Vector2 position;
  /// Key name for key events ("space", "escape", "a"); compared without regard to ASCII case.
  std::string key;
  /// The typed text of a Text event.
  std::string text;

  static InputEvent FingerDown(int32_t finger, Vector2 at) { return {InputEventType::FingerDown, finger, at, {}, {}}; }
  static InputEvent FingerMove(int32_t finger, Vector2 at) { return {InputEventType::FingerMove, finger, at, {}, {}}; }
  static InputEvent FingerUp(int32_t finger, Vector2 at) { return {InputEventType::FingerUp, finger, at, {}, {}}; }
  static InputEvent FingerCancel(int32_t finger) { return {InputEventType::FingerCancel, finger, {}, {}, {}}; }
  static InputEvent MouseDown(Vector2 at) { return {InputEventType::MouseDown, 0, at, {}, {}}; }
  static InputEvent MouseMove(Vector2 at) { return {InputEventType::MouseMove, 0, at, {}, {}}; }
  static InputEvent MouseUp(Vector2 at) { return {InputEventType::MouseUp, 0, at, {}, {}}; }
  static InputEvent KeyDown(std::string name) { return {InputEventType::KeyDown, 0, {}, std::move(name), {}}; }
  static InputEvent KeyUp(std::string name) { return {InputEventType::KeyUp, 0, {}, std::move(name), {}}; }
  static InputEvent Wheel(float notches) { return {InputEventType::Wheel, 0, {0.0f, notches}, {}, {}}; }
  static InputEvent Text(std::string typed) { return {InputEventType::Text, 0, {}, {}, std::move(typed)}; }
};

}  // namespace Vantor::platform
