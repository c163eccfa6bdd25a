/*
 * Holds a walkable mesh of convex polygons and answers nearest-point and path queries on it.
 * Adding a polygon clears linked_, and Link fills in the neighbour lists either at the end of
 * loading or when the first path is asked for. Both kinds of query start in Nearest, which turns a
 * world point into a mesh point and a polygon index. CalculatePath then runs A* over the
 * neighbours, has Shared turn the polygon chain into portals, and pulls a string through them. The
 * NavMesh functions forward to the one mesh in activeMesh and return false while there is none.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {
namespace {

bool InMask(int32_t area, int32_t mask) {
  // The unsigned casts make the shift bring in zeros for a negative mask, and "& 31" keeps it
  // within the width of the type. Area 3 with mask 8 gives 8 >> 3 = 1, allowed; with mask 5 it
  // gives 0, refused.
  return ((static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(area) & 31u)) & 1u) != 0;
}

/// The point of triangle abc nearest p (by regions of the triangle's vertices, edges and face).
Vector3 NearestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // vc, vb and va are weights for corners c, b and a; one at or below zero puts p beyond the edge
  // opposite that corner. With a (0,0,0), b (2,0,0), c (0,0,2) and p (1,0,-1): d1 = 2, d2 = d3 =
  // d4 = -2, so vc = -8 and the answer is a + ab * (2 / 4) = (1,0,0).
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denominator = va + vb + vc;
  if (denominator == 0.0f) return a;  // a degenerate triangle: its first corner
  const float v = vb / denominator, w = vc / denominator;
  return a + ab * v + ac * w;
}

// Zero inside the box. The polygon lies within its box, so this is never more than the distance to
// the polygon itself, which lets Nearest skip on it.
float BoxDistance(Vector3 p, Vector3 mn, Vector3 mx) {
  const float dx = std::max({mn.x - p.x, 0.0f, p.x - mx.x});
  const float dy = std::max({mn.y - p.y, 0.0f, p.y - mx.y});
  const float dz = std::max({mn.z - p.z, 0.0f, p.z - mx.z});
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

/// Cross product of two ground-plane directions (x, z): positive when `v` turns counter-clockwise from `u`.
float Cross(Vector3 origin, Vector3 u, Vector3 v) {
  return (u.x - origin.x) * (v.z - origin.z) - (u.z - origin.z) * (v.x - origin.x);
}

// Height is left out, as in Cross: two points one above the other count as the same place.
bool SameGround(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f; }

std::shared_ptr<NavMeshData>& activeMesh() {
  static std::shared_ptr<NavMeshData> mesh;
  return mesh;
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshData::FromJson(const nlohmann::json& document, std::string_view context) {
  const std::string where(context);
  if (!document.is_object() || !document.contains("vertices") || !document["vertices"].is_array() ||
      !document.contains("polygons") || !document["polygons"].is_array()) {
    Log::Error(Format("Nav mesh {0} has no vertex and polygon lists", where));
    return nullptr;
  }
  auto mesh = std::make_shared<NavMeshData>();
  std::vector<int32_t> index;  // document vertex -> mesh vertex, -1 for a broken one
  for (const auto& entry : document["vertices"]) {
    // The type tests come first because get<float> throws on a value that is not a number.
    const bool ok = entry.is_array() && entry.size() == 3 && entry[0].is_number() && entry[1].is_number() &&
                    entry[2].is_number() && std::isfinite(entry[0].get<float>()) &&
                    std::isfinite(entry[1].get<float>()) && std::isfinite(entry[2].get<float>());
    if (!ok) {
      Log::Error(Format("Nav mesh {0}: vertex {1} is not three numbers", where, index.size()));
      // A broken vertex keeps its slot so that later document indices still line up: with the
      // second of three broken, index is {0, -1, 1}, and a polygon naming vertex 2 gets mesh
      // vertex 1.
      index.push_back(-1);
      continue;
    }
    index.push_back(mesh->AddVertex({entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>()}));
  }
  mesh->linked_ = false;
  size_t at = 0;
  for (const auto& entry : document["polygons"]) {
    // Counts refused entries too, so the number in the log is the place in the document.
    const size_t polygon = at++;
    std::vector<int32_t> corners;
    bool ok = entry.is_object() && entry.contains("vertices") && entry["vertices"].is_array();
    if (ok) {
      for (const auto& v : entry["vertices"]) {
        // Anything but an integer becomes -1 and fails the same test as an index out of range. One
        // bad corner drops the whole polygon, since leaving out just the corner would change its
        // shape.
        const int64_t i = v.is_number_integer() ? v.get<int64_t>() : -1;
        if (i < 0 || static_cast<size_t>(i) >= index.size() || index[static_cast<size_t>(i)] < 0) {
          ok = false;
          break;
        }
        corners.push_back(index[static_cast<size_t>(i)]);
      }
    }
    int32_t area = 0;
    if (ok && entry.contains("area")) {
      // Read as 64 bits and checked before narrowing; otherwise 4294967297 would wrap to area 1
      // and pass.
      const int64_t a = entry["area"].is_number_integer() ? entry["area"].get<int64_t>() : -1;
      ok = a >= 0 && a < 32;
      area = static_cast<int32_t>(a);
    }
    if (!ok || corners.size() < 3) {
      Log::Error(
          Format("Nav mesh {0}: polygon {1} needs three or more known vertices and an area in 0..31", where, polygon));
      continue;
    }
    mesh->AddPolygon(std::move(corners), area);
  }
  // Linked here, so the first path query on a loaded mesh has no neighbour lists to build.
  mesh->Link();
  return mesh;
}

int32_t NavMeshData::AddVertex(Vector3 position) {
  vertices_.push_back(position);
  return static_cast<int32_t>(vertices_.size() - 1);
}

bool NavMeshData::AddPolygon(std::vector<int32_t> vertices, int32_t area) {
  if (vertices.size() < 3 || area < 0 || area > 31) {
    Log::Error("Nav mesh: a polygon needs three or more vertices and an area in 0..31");
    return false;
  }
  // Must come before the turn test, which reads vertices_ through these indices.
  for (int32_t v : vertices) {
    if (v < 0 || static_cast<size_t>(v) >= vertices_.size()) {
      Log::Error(Format("Nav mesh: polygon vertex {0} is unknown", v));
      return false;
    }
  }
  // Walks and nearest points take every polygon as convex on the ground: one that turns both ways is refused.
  bool left = false, right = false;
  // Takes the turn at each corner in order, wrapping at the end. The square (0,0), (1,0), (1,1),
  // (0,1) in x and z gives +1 four times, and the other way round -1 four times. Corners on a
  // straight line give about 0 and set neither flag.
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 a = vertices_[static_cast<size_t>(vertices[i])];
    const Vector3 b = vertices_[static_cast<size_t>(vertices[(i + 1) % vertices.size()])];
    const Vector3 c = vertices_[static_cast<size_t>(vertices[(i + 2) % vertices.size()])];
    const float turn = Cross(a, b, c);
    left = left || turn > 1e-6f;
    right = right || turn < -1e-6f;
  }
  // Equal flags mean both turns were seen (not convex) or neither (flat). Exactly one flag set is
  // a good polygon, whichever way round it runs.
  if (left == right) {
    Log::Error(left ? "Nav mesh: a polygon is not convex on the ground; refused"
                    : "Nav mesh: a polygon has no area on the ground; refused");
    return false;
  }
  Polygon polygon;
  polygon.area = area;
  // The box starts at a real corner; starting at zero would stretch it to the origin.
  polygon.boxMin = polygon.boxMax = vertices_[static_cast<size_t>(vertices[0])];
  Vector3 sum;
  for (int32_t v : vertices) {
    const Vector3 p = vertices_[static_cast<size_t>(v)];
    sum = sum + p;
    polygon.boxMin = Vector3::Min(polygon.boxMin, p);
    polygon.boxMax = Vector3::Max(polygon.boxMax, p);
  }
  // The mean of the corners lies inside a convex polygon. The search measures its steps through
  // it, and Shared tells left from right as seen from it. It has to be worked out before the
  // vertex list is moved away.
  polygon.centre = sum / static_cast<float>(vertices.size());
  polygon.vertices = std::move(vertices);
  polygons_.push_back(std::move(polygon));
  linked_ = false;
  return true;
}

// Const so that CalculatePath can call it: it writes only the mutable neighbours and linked_.
void NavMeshData::Link() const {
  // Each edge by its two vertices (smaller first); the polygons that have it become neighbours.
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> edges;
  for (size_t p = 0; p < polygons_.size(); ++p) {
    // Lets the lists be built again after more polygons were added, with no old entries left.
    polygons_[p].neighbours.clear();
    const auto& v = polygons_[p].vertices;
    for (size_t i = 0; i < v.size(); ++i) {
      const int32_t a = v[i], b = v[(i + 1) % v.size()];
      // Polygons may run along a shared edge in opposite directions: 5 to 2 and 2 to 5 both give
      // the key {2, 5}.
      edges[{std::min(a, b), std::max(a, b)}].push_back(static_cast<int32_t>(p));
    }
  }
  for (const auto& [edge, owners] : edges)
    for (int32_t a : owners)
      for (int32_t b : owners)
        if (a != b) polygons_[static_cast<size_t>(a)].neighbours.push_back(b);
  for (const auto& polygon : polygons_) {
    // Two polygons with two edges in common would list each other twice. std::unique drops only
    // adjacent repeats, hence the sort.
    std::sort(polygon.neighbours.begin(), polygon.neighbours.end());
    polygon.neighbours.erase(std::unique(polygon.neighbours.begin(), polygon.neighbours.end()),
                             polygon.neighbours.end());
  }
  linked_ = true;
}

bool NavMeshData::Nearest(Vector3 source, float maxDistance, int32_t areaMask, Vector3& point, int32_t& polygon) const {
  // Written as a negation so that NaN is refused along with negative distances.
  if (!(maxDistance >= 0.0f)) return false;
  float best = maxDistance;
  bool found = false;
  for (size_t p = 0; p < polygons_.size(); ++p) {
    const Polygon& poly = polygons_[p];
    // best shrinks with each find, so the box test rules out more polygons as the loop goes on.
    if (!InMask(poly.area, areaMask) || BoxDistance(source, poly.boxMin, poly.boxMax) > best) continue;
    const Vector3 a = vertices_[static_cast<size_t>(poly.vertices[0])];
    // Splits the polygon into a fan from its first corner: four corners give triangles 0-1-2 and
    // 0-2-3. This covers the polygon exactly because it is convex.
    for (size_t i = 1; i + 1 < poly.vertices.size(); ++i) {
      const Vector3 q = NearestOnTriangle(source, a, vertices_[static_cast<size_t>(poly.vertices[i])],
                                          vertices_[static_cast<size_t>(poly.vertices[i + 1])]);
      const float d = Vector3::Distance(source, q);
      // The first find may lie exactly at maxDistance, so a limit of 0 still accepts a point on
      // the mesh. Later ones must be strictly nearer, which leaves ties with the lower polygon
      // index.
      if (d < best || (!found && d <= best)) {
        best = d;
        point = q;
        polygon = static_cast<int32_t>(p);
        found = true;
      }
    }
  }
  return found;
}

bool NavMeshData::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask) const {
  Vector3 point;
  int32_t polygon = -1;
  // Reset before the search, so a miss leaves no values from an earlier query.
  hit = NavMeshHit();
  if (!Nearest(source, maxDistance, areaMask, point, polygon)) return false;
  hit.position = point;
  hit.distance = Vector3::Distance(source, point);
  hit.mask = static_cast<int32_t>(1u << static_cast<uint32_t>(polygons_[static_cast<size_t>(polygon)].area));
  hit.hit = true;
  return true;
}

// Finds the first edge the two polygons have in common, in either direction. Without one it
// returns false and leaves left and right untouched.
bool NavMeshData::Shared(const Polygon& from, const Polygon& to, Vector3& left, Vector3& right) const {
  const auto& v = from.vertices;
  for (size_t i = 0; i < v.size(); ++i) {
    const int32_t a = v[i], b = v[(i + 1) % v.size()];
    const auto& w = to.vertices;
    for (size_t j = 0; j < w.size(); ++j) {
      const int32_t c = w[j], d = w[(j + 1) % w.size()];
      if (!((a == c && b == d) || (a == d && b == c))) continue;
      const Vector3 pa = vertices_[static_cast<size_t>(a)], pb = vertices_[static_cast<size_t>(b)];
      // Seen from the polygon being left: "left" is the end counter-clockwise of the other.
      if (Cross(from.centre, pa, pb) > 0.0f) {
        left = pb;
        right = pa;
      } else {
        left = pa;
        right = pb;
      }
      return true;
    }
  }
  return false;
}

bool NavMeshData::CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path) const {
  // Cleared first, so each false return below leaves no corners and the status PathInvalid.
  path.ClearCorners();
  if (!linked_) Link();
  Vector3 start, end;
  int32_t first = -1, last = -1;
  if (!Nearest(source, kOnMeshDistance, areaMask, start, first) ||
      !Nearest(target, kOnMeshDistance, areaMask, end, last))
    return false;

  // A* over polygons from centre to centre, guided by the straight distance to the end point.
  const size_t n = polygons_.size();
  std::vector<float> cost(n, std::numeric_limits<float>::infinity());
  std::vector<int32_t> from(n, -1);
  std::vector<char> closed(n, 0);
  using Entry = std::pair<float, int32_t>;  // estimate, polygon; ties by the lower index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  cost[static_cast<size_t>(first)] = 0.0f;
  open.push({Vector3::Distance(start, end), first});
  while (!open.empty()) {
    const int32_t p = open.top().second;
    open.pop();
    // A polygon is pushed again whenever a cheaper way to it turns up. The cheapest entry comes
    // out first, and the outdated ones are dropped here.
    if (closed[static_cast<size_t>(p)]) continue;
    closed[static_cast<size_t>(p)] = 1;
    if (p == last) break;
    const Polygon& poly = polygons_[static_cast<size_t>(p)];
    // The first and last polygons are measured from the real start and to the real end; their
    // centres could be far from either in a large polygon.
    const Vector3 here = p == first ? start : poly.centre;
    for (int32_t q : poly.neighbours) {
      const Polygon& next = polygons_[static_cast<size_t>(q)];
      if (closed[static_cast<size_t>(q)] || !InMask(next.area, areaMask)) continue;
      const Vector3 there = q == last ? end : next.centre;
      const float g = cost[static_cast<size_t>(p)] + Vector3::Distance(here, there);
      if (g < cost[static_cast<size_t>(q)]) {
        cost[static_cast<size_t>(q)] = g;
        from[static_cast<size_t>(q)] = p;
        open.push({g + Vector3::Distance(there, end), q});
      }
    }
  }
  // The end polygon is closed only when it is taken from the queue; if not, the queue ran dry and
  // no walk reaches it.
  if (!closed[static_cast<size_t>(last)]) return false;

  std::vector<int32_t> corridor;
  // The first polygon's entry in from stays -1, because it is closed before any neighbour could
  // set it. That ends the walk back.
  for (int32_t p = last; p != -1; p = from[static_cast<size_t>(p)]) corridor.push_back(p);
  std::reverse(corridor.begin(), corridor.end());

  // The portals between the polygons walked, then the string pulled tight through them.
  std::vector<std::pair<Vector3, Vector3>> portals;  // left, right
  // Start and end go in as portals of no width, so the loop below treats them like the rest. When
  // both lie in one polygon these two are the only portals and the path is a straight line.
  portals.push_back({start, start});
  for (size_t i = 0; i + 1 < corridor.size(); ++i) {
    Vector3 left, right;
    // Corridor steps follow neighbour lists, which Link makes from common edges, so an edge is
    // found here.
    Shared(polygons_[static_cast<size_t>(corridor[i])], polygons_[static_cast<size_t>(corridor[i + 1])], left, right);
    portals.push_back({left, right});
  }
  portals.push_back({end, end});

  std::vector<Vector3> corners{start};
  // The funnel opens from apex, the last fixed corner, between leftPoint and rightPoint. The two
  // indices remember which portal each side came from, as the place to start again. A new end that
  // would widen the funnel is passed over, since the tighter side still binds.
  Vector3 apex = start, leftPoint = start, rightPoint = start;
  size_t leftIndex = 0, rightIndex = 0;
  for (size_t i = 1; i < portals.size(); ++i) {
    const Vector3 left = portals[i].first, right = portals[i].second;
    // The right side closes in when the new right end lies counter-clockwise of it.
    if (Cross(apex, rightPoint, right) >= 0.0f) {
      // A side that ends at the apex points nowhere yet: the other side may take any end.
      if (SameGround(apex, rightPoint) || SameGround(apex, leftPoint) || Cross(apex, leftPoint, right) < 0.0f) {
        rightPoint = right;
        rightIndex = i;
      } else {
        // It crossed the left side: the left end becomes a corner and the funnel starts again there.
        apex = leftPoint;
        if (!SameGround(corners.back(), apex)) corners.push_back(apex);
        rightPoint = apex;
        rightIndex = leftIndex;
        // The loop's ++i goes on with the portal after the new corner; those already seen must be
        // looked at again from the new apex.
        i = leftIndex;
        continue;
      }
    }
    // The same for the left side with the signs turned round: it closes in clockwise, and crossing
    // the right side makes the right end a corner.
    if (Cross(apex, leftPoint, left) <= 0.0f) {
      if (SameGround(apex, leftPoint) || SameGround(apex, rightPoint) || Cross(apex, rightPoint, left) > 0.0f) {
        leftPoint = left;
        leftIndex = i;
      } else {
        apex = rightPoint;
        if (!SameGround(corners.back(), apex)) corners.push_back(apex);
        leftPoint = apex;
        leftIndex = rightIndex;
        i = rightIndex;
        continue;
      }
    }
  }
  // The end is not added twice when the last corner already stands there, but a path always gets
  // two corners, even when start and end coincide.
  if (!SameGround(corners.back(), end) || corners.size() == 1) corners.push_back(end);
  path.corners_ = std::move(corners);
  path.status_ = NavMeshPathStatus::PathComplete;
  return true;
}

bool NavMesh::Load(const nlohmann::json& document, std::string_view context) {
  activeMesh() = NavMeshData::FromJson(document, context);
  return activeMesh() != nullptr;
}

bool NavMesh::LoadFile(const std::string& path) {
  // Dropped before the file is read, so that both early returns below leave no mesh active.
  activeMesh().reset();
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error(Format("Nav mesh {0} cannot be read", path));
    return false;
  }
  const auto document = JsonUtils::TryParse(*text);
  if (!document) {
    Log::Error(Format("Nav mesh {0} is not valid JSON", path));
    return false;
  }
  return Load(*document, path);
}

// Null is accepted and has the same effect as Clear.
void NavMesh::SetActive(std::shared_ptr<NavMeshData> mesh) { activeMesh() = std::move(mesh); }

const std::shared_ptr<NavMeshData>& NavMesh::active() { return activeMesh(); }

void NavMesh::Clear() { activeMesh().reset(); }

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
  // Needed here as well: with no active mesh the call that resets the hit is never reached.
  hit = NavMeshHit();
  return activeMesh() && activeMesh()->SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path) {
  path.ClearCorners();
  return activeMesh() && activeMesh()->CalculatePath(source, target, areaMask, path);
}

}  // namespace Vantor::platform
