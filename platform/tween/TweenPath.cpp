/*
 * Builds paths from straight and quadratic segments and moves a position along them. When the
 * tween starts, OnStartValues joins the segments end to end into pieces and gives each a share of
 * the time by its length. PointAt then picks the piece for an eased fraction, and PiecePoint
 * places the point inside it.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace Vantor::platform {
namespace {

// Chords used to measure a curve. PiecePoint divides by the same number to turn a table index back
// into a curve parameter, so table and lookup must agree.
constexpr int kSamples = 32;

}  // namespace

TweenPath TweenPath::Through(const std::vector<Vector3>& points) {
  TweenPath path;
  if (points.empty()) return path;
  path.start = points.front();
  for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i]);
  return path;
}

TweenPath TweenPath::Quadratic(Vector3 from, Vector3 control, Vector3 to) {
  TweenPath path;
  path.start = from;
  path.CurveTo(control, to);
  return path;
}

TweenPath& TweenPath::LineTo(Vector3 end) {
  segments.push_back({end, false, Vector3()});
  return *this;
}

TweenPath& TweenPath::CurveTo(Vector3 control, Vector3 end) {
  segments.push_back({end, true, control});
  return *this;
}

Vector3 TweenPath::QuadraticPoint(float t, Vector3 a, Vector3 c, Vector3 b) {
  float u = 1.0f - t;
  return a * (u * u) + c * (2.0f * t * u) + b * (t * t);
}

PathTween::PathTween(Getter getter, Setter setter, TweenPath path, float duration)
    : ValueTween<Vector3>(std::move(getter), std::move(setter), Vector3(), duration), path_(std::move(path)) {}

void PathTween::OnStartValues() {
  // A start stored in the path wins over the value read from the getter.
  Vector3 from = path_.start.value_or(start_);
  pieces_.clear();
  std::vector<float> lengths;
  float total = 0.0f;
  for (const TweenPath::Segment& s : path_.segments) {
    Piece piece{from, s.end, s.control, s.curved, 0.0f, 0.0f, {}};
    float length = 0.0f;
    if (s.curved) {
      piece.arc.reserve(kSamples + 1);
      piece.arc.push_back(0.0f);
      Vector3 last = from;
      for (int i = 1; i <= kSamples; ++i) {
        Vector3 p = TweenPath::QuadraticPoint(static_cast<float>(i) / kSamples, from, s.control, s.end);
        // The curve's length is approximated by summing straight chords; the table keeps the
        // running sum, starting at 0.
        length += Vector3::Distance(last, p);
        piece.arc.push_back(length);
        last = p;
      }
    } else {
      length = Vector3::Distance(from, s.end);
    }
    lengths.push_back(length);
    total += length;
    pieces_.push_back(std::move(piece));
    from = s.end;
  }
  float at = 0.0f;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    // Lengths 3 and 1 give shares 0.75 and 0.25. If all points coincide, equal shares avoid
    // dividing by zero.
    float share = total > 0.0f ? lengths[i] / total : 1.0f / static_cast<float>(pieces_.size());
    pieces_[i].startShare = at;
    pieces_[i].share = share;
    at += share;
  }
  start_ = path_.start.value_or(start_);
  end_ = pieces_.empty() ? start_ : pieces_.back().to;
}

Vector3 PathTween::PiecePoint(const Piece& piece, float t) const {
  if (!piece.curved) return Vector3::LerpUnclamped(piece.from, piece.to, t);
  if (path_.constantSpeed && !piece.arc.empty() && piece.arc.back() > 0.0f && t > 0.0f && t < 1.0f) {
    // Find the curve parameter at this share of the curve's length.
    float want = t * piece.arc.back();
    auto it = std::lower_bound(piece.arc.begin(), piece.arc.end(), want);
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - piece.arc.begin()));
    float a = piece.arc[i - 1];
    float b = piece.arc[i];
    // Interpolates between two table entries. For a length of 10 and t = 0.5, want is 5; between
    // entries 19 (4.8) and 20 (5.2) local is 0.5, so t becomes 19.5 / 32, about 0.61.
    float local = b > a ? (want - a) / (b - a) : 0.0f;
    t = (static_cast<float>(i - 1) + local) / kSamples;
  }
  return TweenPath::QuadraticPoint(t, piece.from, piece.control, piece.to);
}

Vector3 PathTween::PointAt(float fraction) const {
  if (pieces_.empty()) return start_;
  // Eased fractions outside [0, 1] (back, elastic) run on along the first or last piece.
  if (fraction <= 0.0f) {
    const Piece& p = pieces_.front();
    return PiecePoint(p, p.share > 0.0f ? fraction / p.share : 0.0f);
  }
  for (const Piece& p : pieces_) {
    // The last piece also takes fractions past its end, from overshoot or rounding. With shares
    // 0.75 and 0.25, fraction 0.9 lands at 0.6 of the second piece.
    if (fraction <= p.startShare + p.share || &p == &pieces_.back()) {
      float t = p.share > 0.0f ? (fraction - p.startShare) / p.share : 1.0f;
      return PiecePoint(p, t);
    }
  }
  return end_;
}

}  // namespace Vantor::platform
