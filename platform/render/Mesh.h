#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// Triangles in their object's local space: vertices with optional colours and texture coordinates, and
/// three vertex indices per triangle. Setting anything marks every mesh changed (changeCount), so that the
/// render list redoes the mesh renderers only when some mesh changed.
class Mesh {
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void set_vertices(std::vector<Vector3> vertices);
  /// One colour per vertex, or empty (white).
  const std::vector<Color>& colors() const { return colors_; }
  void set_colors(std::vector<Color> colors);
  const std::vector<Vector2>& uv() const { return uv_; }
  void set_uv(std::vector<Vector2> uv);
  /// Three indices per triangle; a list whose length is not a multiple of 3 or with an index outside the
  /// vertices is refused with an error (the triangles stay as they were).
  const std::vector<int32_t>& triangles() const { return triangles_; }
  void set_triangles(std::vector<int32_t> triangles);
  /// The colour of a vertex: its own, or white when the colour list does not cover it.
  Color ColorAt(size_t vertex) const { return vertex < colors_.size() ? colors_[vertex] : Color::white(); }
  /// The local box around the vertices as last recalculated (empty at the origin before).
  const Bounds& bounds() const { return bounds_; }
  /// The box around every vertex; an empty box at the origin without vertices.
  void RecalculateBounds();
  /// Empties everything.
  void Clear();
  /// Fills the mesh with a cube of side 1 about the origin (white, twelve triangles facing out).
  void MakeCube();

  static uint64_t changeCount() { return changes_; }

 private:
  friend class MeshFilter;
  static inline uint64_t changes_ = 0;
  std::vector<Vector3> vertices_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<int32_t> triangles_;
  Bounds bounds_;
};

/// Holds the mesh that the object's MeshRenderer draws. The mesh is made with the filter; a template may ask
/// for a built-in shape by its field "primitive" ("Cube"; another name logs an error and leaves it empty).
class MeshFilter : public Component {
 public:
  static constexpr const char* kTypeName = "MeshFilter";

  MeshFilter() : mesh_(std::make_shared<Mesh>()) {}
  Mesh& mesh() { return *mesh_; }
  const Mesh& mesh() const { return *mesh_; }
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  /// A null mesh is replaced by an empty one.
  void set_sharedMesh(std::shared_ptr<Mesh> mesh);
  const std::string& primitive() const { return primitive_; }

  void Serialize(FieldSet& fields) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::string primitive_;
};

}  // namespace Vantor::platform
