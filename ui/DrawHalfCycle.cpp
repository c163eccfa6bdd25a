/*
 * Builds a sector mesh from the public fields and rebuilds it when they change. Start prepares the
 * filter, mesh and material; Build writes the geometry and records the field values it used, and
 * Update compares the fields against that record. Vertices come in pairs, an even one on the rim
 * and an odd one left at the centre.
 */
#include "ui/DrawHalfCycle.h"

#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using platform::Vector2;
using platform::Vector3;

void DrawHalfCycle::Register() { platform::ComponentRegistry::Register<DrawHalfCycle>("DrawHalfCycle"); }

void DrawHalfCycle::Start() {
  auto* filter = sceneObject().GetComponent<platform::MeshFilter>();
  if (filter == nullptr) filter = sceneObject().AddComponent<platform::MeshFilter>();
  filter->set_sharedMesh(std::make_shared<platform::Mesh>());
  auto* renderer = sceneObject().GetComponent<platform::MeshRenderer>();
  if (renderer == nullptr) renderer = sceneObject().AddComponent<platform::MeshRenderer>();
  renderer->material().set_shader(kShader);
  renderer->material().set_color({0, 0, 1, 0.5f});
  Build();
}

void DrawHalfCycle::Update() {
  if (!built_ || Radius != builtRadius_ || InnerRadius != builtInner_ || angleDegree != builtAngle_ ||
      Segments != builtSegments_)
    Build();
}

void DrawHalfCycle::Build() {
  auto* filter = sceneObject().GetComponent<platform::MeshFilter>();
  if (filter == nullptr) return;
  const int32_t segments = Segments > 0 ? Segments : 0;
  // The default 20 segments give 42 vertices and 120 indices; zero or fewer give two vertices and
  // no triangles.
  const size_t count = size_t(segments) * 2 + 2;
  std::vector<Vector3> vertices(count);
  std::vector<Vector2> uv(count);
  std::vector<int32_t> triangles;
  triangles.reserve(size_t(segments) * 6);
  const float radians = angleDegree * platform::Mathf::Deg2Rad;
  for (int32_t i = 0; i <= segments; ++i) {
    // Runs from the full angle down to 0: with 360 degrees and 20 segments, i = 0 is 360, i = 1 is
    // 342 and i = 20 is 0. The other branch avoids dividing by zero segments.
    const float a = segments > 0 ? radians * (1.0f - float(i) / float(segments)) : radians;
    vertices[size_t(2 * i)] = {Radius * std::cos(a), InnerRadius, Radius * std::sin(a)};
  }
  // Maps -Radius..Radius to 0..1: the centre lands on (0.5, 0.5), a rim point at angle 0 on (1,
  // 0.5).
  for (size_t v = 0; v < count; ++v)
    uv[v] = {vertices[v].x / Radius * 0.5f + 0.5f, vertices[v].z / Radius * 0.5f + 0.5f};
  for (int32_t i = 0; i < segments; ++i) {
    // Slice 0 gives 0,3,1 and 2,3,0. Centre vertices 1 and 3 coincide, so the first triangle has
    // no area and the second fills the slice.
    for (int32_t index : {2 * i, 2 * i + 3, 2 * i + 1, 2 * i + 2, 2 * i + 3, 2 * i}) triangles.push_back(index);
  }
  platform::Mesh& mesh = filter->mesh();
  mesh.Clear();
  mesh.set_vertices(std::move(vertices));
  mesh.set_uv(std::move(uv));
  mesh.set_triangles(std::move(triangles));
  built_ = true;
  builtRadius_ = Radius;
  builtInner_ = InnerRadius;
  builtAngle_ = angleDegree;
  // Records the raw Segments, not the clamped count; otherwise a negative value would differ in
  // every Update and force a rebuild each frame.
  builtSegments_ = Segments;
}

void DrawHalfCycle::Serialize(platform::FieldSet& fields) {
  fields.Field("Radius", Radius);
  fields.Field("InnerRadius", InnerRadius);
  fields.Field("angleDegree", angleDegree);
  fields.Field("Segments", Segments);
}

}  // namespace Vantor
