#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class NavMeshData;

/// A scene's navigation mesh as scene content: the vertices, the polygons as lists of vertex indices, and
/// each polygon's area (0 when the list is shorter). While enabled on an active object its mesh is the
/// active one (NavMesh); when it stops, the active mesh goes with it if it is still this one's. Broken
/// polygons are logged and left out, as in a mesh document.
class NavMeshSurface : public Component {
 public:
  static constexpr const char* kTypeName = "NavMeshSurface";

  std::vector<Vector3> vertices;
  std::vector<std::vector<int32_t>> polygons;
  std::vector<int32_t> areas;

  /// The mesh made from the fields at the last enable (null before).
  const std::shared_ptr<NavMeshData>& mesh() const { return mesh_; }
  /// Makes the mesh again from the fields (and makes it active while enabled).
  void Rebuild();

  void Serialize(FieldSet& fields) override;
  static void RegisterComponents();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<NavMeshData> mesh_;
};

}  // namespace Vantor::platform
