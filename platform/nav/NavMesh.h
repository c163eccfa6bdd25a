#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vector.h"

namespace Vantor::platform {

/// A nearest point found on the navigation mesh.
struct NavMeshHit {
  Vector3 position;
  float distance = 0.0f;
  /// The area bit of the polygon it lies on (0 when nothing was found).
  int32_t mask = 0;
  bool hit = false;
};

enum class NavMeshPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

/// The corner points of a walk over the mesh, start and end included; empty when no path was found.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

 private:
  friend class NavMeshData;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

/// A navigation mesh: convex walkable polygons over shared vertices, each in one area (0..31). Polygons
/// that share an edge (the same two vertices) are neighbours; a walk goes from polygon to neighbour.
/// Queries take an area mask (bit n: area n may be used; -1: all areas).
///
/// Content form (JSON):
///
///     {"vertices": [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]],
///      "polygons": [{"vertices": [0, 1, 2, 3], "area": 0}]}
class NavMeshData {
 public:
  static constexpr int32_t kAllAreas = -1;
  /// How near the mesh the ends of a path must lie to be on it.
  static constexpr float kOnMeshDistance = 0.5f;

  /// A mesh from its content; broken vertices and polygons are logged and left out (null only when the
  /// document has no vertex or polygon list).
  static std::shared_ptr<NavMeshData> FromJson(const nlohmann::json& document, std::string_view context = "nav mesh");

  /// Adds a vertex and gives its index.
  int32_t AddVertex(Vector3 position);
  /// Adds a polygon of at least three known vertices in order around it (either way round), convex and with
  /// an area when seen from above; false, logged, otherwise.
  bool AddPolygon(std::vector<int32_t> vertices, int32_t area = 0);
  size_t polygonCount() const { return polygons_.size(); }

  /// The nearest mesh point to `source` within `maxDistance` on the areas of `areaMask`.
  bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask) const;
  /// A path from `source` to `target` over the areas of `areaMask`, both within kOnMeshDistance of the
  /// mesh: the corners of the shortest string through the polygons walked (start and end points snapped to
  /// the mesh). False with no corners when an end is off the mesh or no walk connects them.
  bool CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path) const;

 private:
  struct Polygon {
    std::vector<int32_t> vertices;
    int32_t area = 0;
    Vector3 centre;
    Vector3 boxMin, boxMax;
    mutable std::vector<int32_t> neighbours;  // polygon indices, found by Link when first needed
  };
  void Link() const;
  bool Nearest(Vector3 source, float maxDistance, int32_t areaMask, Vector3& point, int32_t& polygon) const;
  bool Shared(const Polygon& a, const Polygon& b, Vector3& left, Vector3& right) const;

  std::vector<Vector3> vertices_;
  std::vector<Polygon> polygons_;
  mutable bool linked_ = true;
};

/// The scene's navigation mesh: the one the path-finding helpers ask.
class NavMesh {
 public:
  static constexpr int32_t AllAreas = NavMeshData::kAllAreas;

  /// Makes the document the active mesh (see NavMeshData::FromJson); false, logged, and no mesh when the
  /// document is broken.
  static bool Load(const nlohmann::json& document, std::string_view context = "nav mesh");
  /// The same from a file; a missing or unreadable file logs an error and leaves no mesh.
  static bool LoadFile(const std::string& path);
  static void SetActive(std::shared_ptr<NavMeshData> mesh);
  static const std::shared_ptr<NavMeshData>& active();
  /// No active mesh: nothing is walkable.
  static void Clear();

  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask);
  static bool CalculatePath(Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath& path);
};

}  // namespace Vantor::platform
