/*
 * Turns a list of points into one mesh of coloured diamonds, four vertices and two triangles per
 * point. The drawing calls all end in the Vector3 DrawGrid, which replaces the whole previous
 * mesh, so cells that should be visible together must be passed together. Ensure adds the mesh
 * components on demand, so drawing and setSortOrder don't depend on Start having run.
 */
#include "ui/DrawRectangleSolid.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using platform::Vector3;

void DrawRectangleSolid::Register() { platform::ComponentRegistry::Register<DrawRectangleSolid>("DrawRectangleSolid"); }

void DrawRectangleSolid::Start() { Ensure(); }

void DrawRectangleSolid::Ensure() {
  if (sceneObject().GetComponent<platform::MeshFilter>() == nullptr) sceneObject().AddComponent<platform::MeshFilter>();
  // A renderer that is already there keeps its own sorting layer and shader; only one added here
  // gets kSortingLayer and kShader.
  if (sceneObject().GetComponent<platform::MeshRenderer>() != nullptr) return;
  auto* renderer = sceneObject().AddComponent<platform::MeshRenderer>();
  renderer->set_sortingLayerName(kSortingLayer);
  renderer->material().set_shader(kShader);
}

void DrawRectangleSolid::DrawGrid(const std::vector<Vector3>& points, float w, float h, platform::Color colour) {
  Ensure();
  std::vector<Vector3> vertices;
  std::vector<platform::Color> colours;
  std::vector<int32_t> triangles;
  vertices.reserve(points.size() * 4);
  for (const Vector3& p : points) {
    // Offsets the indices to this cell's own vertices: the second cell has base 4 and uses 4,5,6
    // and 4,6,7.
    const auto base = int32_t(vertices.size());
    // For p = (0,0), w = 1.28 and h = 0.64 the corners are (0,0), (-0.64,0.32), (0,0.64) and
    // (0.64,0.32).
    vertices.push_back(p);
    vertices.push_back({p.x - w / 2.0f, p.y + h / 2.0f, p.z});
    vertices.push_back({p.x, p.y + h, p.z});
    vertices.push_back({p.x + w / 2.0f, p.y + h / 2.0f, p.z});
    for (int32_t index : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + index);
  }
  // Must come before the vertices are moved into the mesh, as their count can't be relied on
  // afterwards.
  colours.assign(vertices.size(), colour);
  platform::Mesh& mesh = sceneObject().GetComponent<platform::MeshFilter>()->mesh();
  mesh.Clear();
  mesh.set_vertices(std::move(vertices));
  mesh.set_colors(std::move(colours));
  mesh.set_triangles(std::move(triangles));
}

void DrawRectangleSolid::DrawGrid(const std::vector<platform::Vector2>& points, float w, float h,
                                  platform::Color colour) {
  std::vector<Vector3> flat(points.begin(), points.end());
  DrawGrid(flat, w, h, colour);
}

void DrawRectangleSolid::ToDrawRectangleSolid(const platform::Transform* t, float w, float h) {
  // A null transform leaves the last drawn mesh as it is.
  if (t == nullptr) return;
  DrawGrid(std::vector<Vector3>{t->localPosition()}, w, h, color);
}

void DrawRectangleSolid::setSortOrder(int32_t order) {
  Ensure();
  sceneObject().GetComponent<platform::MeshRenderer>()->set_sortingOrder(order);
}

void DrawRectangleSolid::Serialize(platform::FieldSet& fields) {
  fields.Field("rectWidth", rectWidth);
  fields.Field("rectHeight", rectHeight);
  fields.Field("color", color);
}

}  // namespace Vantor
