/*
 * Lets headers name the tween types and share their pointer aliases without the full definitions;
 * enum underlying types must match.
 */
#pragma once

#include <memory>

namespace Vantor::platform {

enum class Ease : int32_t;
enum class LoopType : int32_t;
enum class TweenTime : int32_t;
struct TweenDef;
class Tween;
template <class T>
class ValueTween;
class Sequence;
struct TweenPath;
class TweenManager;
class Tweens;

using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Vantor::platform
