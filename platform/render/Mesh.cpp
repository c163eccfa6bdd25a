/*
 * Stores mesh geometry and lets a filter component fill or swap it. Changes to geometry raise one
 * counter shared by all meshes, which readers compare with the value they last saw. Bounds are
 * separate: they follow the vertices only when RecalculateBounds is called.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace Vantor::platform {

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  ++changes_;
}

void Mesh::set_colors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  ++changes_;
}

void Mesh::set_uv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++changes_;
}

// Indices are checked against the current vertices, so set the vertices first. All checks finish
// before the move, so a refused list changes nothing.
void Mesh::set_triangles(std::vector<int32_t> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error(Format("Mesh: {0} triangle indices are not whole triangles; refused", triangles.size()));
    return;
  }
  for (int32_t index : triangles) {
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
      Log::Error(Format("Mesh: triangle index {0} is outside the {1} vertices; refused", index, vertices_.size()));
      return;
    }
  }
  triangles_ = std::move(triangles);
  ++changes_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting at the first vertex keeps the origin out of the box: x values 5 to 7 give 5 to 7, not
  // 0 to 7.
  bounds_ = Bounds(vertices_.front(), Vector3::zero());
  for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

void Mesh::Clear() {
  vertices_.clear();
  colors_.clear();
  uv_.clear();
  triangles_.clear();
  bounds_ = Bounds();
  ++changes_;
}

void Mesh::MakeCube() {
  std::vector<Vector3> corners;
  // Bits 0, 1 and 2 of the corner number choose the side on x, y and z, so corner 5 is (0.5, -0.5,
  // 0.5). The triangle table below relies on this numbering.
  for (int i = 0; i < 8; ++i)
    corners.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  vertices_ = std::move(corners);
  colors_.assign(8, Color::white());
  uv_.clear();
  // Two triangles per face, counter-clockwise seen from outside.
  triangles_ = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  ++changes_;
}

void MeshFilter::Serialize(FieldSet& fields) {
  fields.Field("primitive", primitive_);
  if (!fields.reading() || primitive_.empty()) return;
  if (primitive_ == "Cube") {
    mesh_->MakeCube();
  } else {
    Log::Error(Format("MeshFilter: unknown primitive \"{0}\"", primitive_));
  }
}

void MeshFilter::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
  // mesh_ must never be null, because mesh() dereferences it unchecked.
  mesh_ = mesh ? std::move(mesh) : std::make_shared<Mesh>();
  // Swapping the mesh alters what is drawn although no mesh was edited, so the counter is raised
  // here too.
  ++Mesh::changes_;
}

}  // namespace Vantor::platform
