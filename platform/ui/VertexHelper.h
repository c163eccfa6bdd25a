#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// One vertex of an interface mesh, in the graphic's rectangle space (pivot at the origin, y up).
struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  /// The point in the texture, 0..1 of the whole texture from its bottom-left corner.
  Vector2 uv0;
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
  /// Which of the graphic's textures the vertex samples (a text has one texture per line).
  int32_t page = 0;
};

/// An interface mesh being built: vertices and the triangles over them. Modifiers read it as a triangle
/// stream (three vertices a triangle, shared vertices repeated) and rebuild it.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int32_t currentVertCount() const { return int32_t(vertices_.size()); }
  int32_t currentIndexCount() const { return int32_t(indices_.size()); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  /// Indices outside the vertices are refused when drawn, not here: a modifier may add them later.
  void AddTriangle(int32_t a, int32_t b, int32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
  /// Four corners in order; triangles 0-1-2 and 2-3-0.
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  /// Replaces the mesh by a triangle stream: every three vertices one triangle.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  /// The triangles as a stream of vertices, three a triangle.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  /// Throws ArgumentError when the index is out of range.
  void PopulateUIVertex(UIVertex& v, int32_t index) const;
  void SetUIVertex(const UIVertex& v, int32_t index);

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int32_t> indices_;
};

/// A component that rewrites the mesh of the graphic on its object before it is drawn (reveals, bends,
/// gradients). Enabled modifiers run in component order. A modifier that changes its look over time asks
/// for a rebuild with the graphic's SetVerticesDirty.
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Vantor::platform
