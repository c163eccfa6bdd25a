/*
 * Forward declares input types so headers can use pointers and references.
 */
#pragma once

namespace Vantor::platform {

struct Touch;
struct InputEvent;
class InputState;
class GestureRecognizer;
struct Gesture;
struct GestureSettings;
class IPicker;
struct PickHit;

}  // namespace Vantor::platform
