#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/assets/BuiltinResources.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "platform/render/RenderModule.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/SceneEffectsModule.h"
#include "support/SceneFixture.h"

namespace Vantor {

/// A headless scene with the content's layer table and built-in templates, and no navigation mesh.
class SceneEffectsTest : public platform::SceneTest {
 protected:
  SceneEffectsTest() {
    platform::RegisterRenderComponents();
    platform::Physics::RegisterComponents();
    RegisterSceneEffectComponents();
    const std::filesystem::path content = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "content";
    platform::LayerMask::LoadFile((content / "layers.json").string());
    LayerType::Load();
    platform::BuiltinResources::SetRoot(content / "Resources");
    platform::NavMesh::Clear();
  }
  ~SceneEffectsTest() override {
    platform::NavMesh::Clear();
    platform::BuiltinResources::SetRoot({});
    platform::LayerMask::Reset();
    LayerType::Load();
  }
};

/// Unit squares on the ground (y = 0) over shared grid vertices; cell (c, r) spans x in [c, c + 1] and
/// z in [r, r + 1].
struct GridMesh {
  std::shared_ptr<platform::NavMeshData> mesh = std::make_shared<platform::NavMeshData>();
  std::map<std::pair<int, int>, int32_t> vertices;

  int32_t Vertex(int x, int z) {
    auto found = vertices.find({x, z});
    if (found != vertices.end()) return found->second;
    return vertices[{x, z}] = mesh->AddVertex({float(x), 0.0f, float(z)});
  }
  void Cell(int c, int r, int32_t area = 0) {
    mesh->AddPolygon({Vertex(c, r), Vertex(c + 1, r), Vertex(c + 1, r + 1), Vertex(c, r + 1)}, area);
  }
};

}  // namespace Vantor
