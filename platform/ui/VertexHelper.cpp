/*
 * Builds and rewrites a triangle mesh held as vertices plus indices, converting it to and from a
 * flat stream of three vertices a triangle.
 */
#include "platform/ui/VertexHelper.h"

#include "platform/core/Errors.h"

namespace Vantor::platform {

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  // Taken before the vertices are added, so the indices follow what the mesh already holds: with 4
  // vertices present, the triangles are 4-5-6 and 6-7-4.
  int32_t start = currentVertCount();
  for (const UIVertex& v : quad) AddVert(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  Clear();
  vertices_ = stream;
  // One or two vertices left over at the end stay in the list but get no triangle.
  for (int32_t i = 0; i + 2 < int32_t(stream.size()); i += 3) AddTriangle(i, i + 1, i + 2);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      int32_t index = indices_[i + k];
      if (index < 0 || index >= currentVertCount()) break;
      stream.push_back(vertices_[size_t(index)]);
    }
  }
  stream.resize(stream.size() - stream.size() % 3);
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int32_t index) const {
  if (index < 0 || index >= currentVertCount()) throw ArgumentError("Vertex index out of range.");
  v = vertices_[size_t(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int32_t index) {
  if (index < 0 || index >= currentVertCount()) throw ArgumentError("Vertex index out of range.");
  vertices_[size_t(index)] = v;
}

}  // namespace Vantor::platform
