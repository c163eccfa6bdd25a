#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/tween/ValueTween.h"

namespace Vantor::platform {

/// A path as points: from a start, each segment runs to its end point, straight or as a quadratic Bézier
/// curve through a control point. Without a start, a path tween starts where its target stands.
struct TweenPath {
  struct Segment {
    Vector3 end;
    bool curved = false;
    Vector3 control;
  };

  std::optional<Vector3> start;
  std::vector<Segment> segments;
  /// False (default): the segments share the time by their lengths and each curve runs by its own
  /// parameter, so a single curve at half time is at B(0.5). True: constant speed along the whole path.
  bool constantSpeed = false;

  /// Straight segments through the points (the first point is the start).
  static TweenPath Through(const std::vector<Vector3>& points);
  /// One quadratic curve from `from` through the control point `control` to `to`.
  static TweenPath Quadratic(Vector3 from, Vector3 control, Vector3 to);
  TweenPath& LineTo(Vector3 end);
  TweenPath& CurveTo(Vector3 control, Vector3 end);

  /// (1 - t)² a + 2 t (1 - t) c + t² b.
  static Vector3 QuadraticPoint(float t, Vector3 a, Vector3 c, Vector3 b);
};

/// Moves a position along a TweenPath (see Tweens::MovePath and Tweens::LocalMovePath).
class PathTween : public ValueTween<Vector3> {
 public:
  PathTween(Getter getter, Setter setter, TweenPath path, float duration);

  /// The point at a fraction of the whole path, once the tween has started.
  Vector3 PointAt(float fraction) const;

 protected:
  void OnStartValues() override;
  Vector3 Evaluate(float eased) const override { return PointAt(eased); }

 private:
  struct Piece {
    Vector3 from;
    Vector3 to;
    Vector3 control;
    bool curved = false;
    float startShare = 0.0f;  // fraction of the path where the piece begins
    float share = 0.0f;       // fraction of the path it takes
    std::vector<float> arc;   // cumulative lengths at even parameter steps (constant speed only)
  };
  Vector3 PiecePoint(const Piece& piece, float t) const;

  TweenPath path_;
  std::vector<Piece> pieces_;
};

}  // namespace Vantor::platform
