/*
 * Declares the animation types by name alone, enough for headers that hold pointers or references
 * to them without needing the full definitions.
 */
#pragma once

namespace Vantor::platform {

struct AnimationEvent;
class AnimationEventSink;
class AnimatedComponent;
class AnimationSystem;
class AnimationLibrary;
class AnimatorController;
struct AnimatorStateInfo;
class Animator;
struct AnimationClip;
class AnimationClipSet;
class ClipAnimation;
struct SkeletonEvent;
class SkeletonData;
class TrackEntry;
class SkeletonAnimationState;
class SkeletonAnimation;
class SkeletonGraphic;

}  // namespace Vantor::platform
