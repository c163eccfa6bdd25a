/*
 * Builds a NavMeshData from a component's lists and makes it the active mesh while the component
 * is enabled.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/nav/NavMesh.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor::platform {

void NavMeshSurface::Rebuild() {
  auto mesh = std::make_shared<NavMeshData>();
  for (const Vector3& v : vertices) mesh->AddVertex(v);
  for (size_t i = 0; i < polygons.size(); ++i) mesh->AddPolygon(polygons[i], i < areas.size() ? areas[i] : 0);
  // Compared before mesh_ is replaced, because the old pointer is the one that may be active.
  const bool wasActive = mesh_ && NavMesh::active() == mesh_;
  mesh_ = std::move(mesh);
  // A mesh that was active is replaced even if the component is not enabled, so queries don't stay
  // on the old one.
  if (wasActive || isActiveAndEnabled()) NavMesh::SetActive(mesh_);
}

void NavMeshSurface::OnEnable() {
  if (!mesh_) Rebuild();
  NavMesh::SetActive(mesh_);
}

void NavMeshSurface::OnDisable() {
  if (mesh_ && NavMesh::active() == mesh_) NavMesh::Clear();
}

void NavMeshSurface::Serialize(FieldSet& fields) {
  fields.Field("vertices", vertices);
  fields.Field("polygons", polygons);
  fields.Field("areas", areas);
  if (fields.reading()) mesh_.reset();  // made afresh at the next enable
}

void NavMeshSurface::RegisterComponents() { ComponentRegistry::Register<NavMeshSurface>(kTypeName); }

}  // namespace Vantor::platform
