#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Vantor::platform {

/// Tweens and callbacks on one timeline. A tween put in a sequence leaves the manager: the sequence owns
/// it and moves it; control it through the sequence. Contents are fixed once the sequence has started
/// (adding later is refused with an error log), as is adding a killed, started or already sequenced tween.
///
/// Timeline: Append puts a tween (with its delay and loops) after everything so far; Join puts it at the
/// start of the last tween added; Insert at a given time; intervals add empty time; callbacks fire when
/// the play head passes their time, in both directions of a yoyo, once per pass. Tweens inside are shown
/// in start order (the later one wins where two overlap), from their first reach by the play head on.
/// A destroyed target of any tween inside kills the whole sequence before anything is touched.
class Sequence : public Tween {
 public:
  Sequence();

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float atSeconds, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  bool UsesTarget(const Object* object) const override;

 protected:
  void Startup() override;
  void Apply(float eased, float fraction) override;
  bool TargetsAlive() const override;
  void OnLoopEnded() override;
  void OnKilled() override;

 private:
  struct Entry {
    double start = 0.0;
    TweenPtr tween;
    std::function<void()> callback;
  };
  bool CanAdd(const TweenPtr& tween) const;
  void Place(double start, const TweenPtr& tween);
  void RenderEntry(Entry& entry, double head, double last, bool rewind);

  std::vector<Entry> entries_;
  double lastTweenStart_ = 0.0;
  double head_ = -1.0;  // play head of the last render; -1 before the first
};

}  // namespace Vantor::platform
