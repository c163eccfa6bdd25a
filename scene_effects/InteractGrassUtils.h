#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Vantor {

namespace platform {
class Mesh;
}

/// One stored blade: its foot in the field's local space (not turned), width and height, first vertex in
/// the mesh, atlas cell and turn about the up axis (radians).
struct GrassData {
  platform::Vector3 pos;
  platform::Vector2 size;
  int32_t vertIndex = 0;
  int32_t texIndexU = 0, texIndexV = 0;
  float angle = 0.0f;
};

/// One blade in the field: its push, the smoothed push that is drawn, and whether it is at rest.
struct GrassSprite {
  GrassData data;
  platform::Vector2 flatPos;
  platform::Vector2 forceDir;
  platform::Vector2 forceDirVar;
  bool end = true;
  float timer = 0.0f;

  /// Wakes the blade and adds a push away from `p`, weaker with the square of the distance beyond 1;
  /// the summed push is capped at length 1.2.
  void addForce(platform::Vector2 p, float power);
};

/// One square of the field's grid with the blades whose feet fall in it.
struct GrassBlock {
  int32_t index = 0, col = 0, row = 0;
  std::vector<GrassSprite> content;
  bool hasPower = false;
  float lerp = 0.0f;
};

/// A field of grass blades as one mesh over a width × height grid of square blocks. Pushes (a walker, an
/// effect) visit only the blocks near them; the bend goes into the top vertices' colours (r 1, g and b the
/// smoothed push along world x and z, a the seconds since the blade started moving) for the grass shader.
/// A generated field is kept in `datas` and rebuilt from it without random draws.
///
/// Block and blade indices from outside (a foot, a push or a delete point) are used only when they lie
/// in 0 ≤ index < block count; anything else is ignored.
class InteractGrassUtils : public platform::Component {
 public:
  static constexpr const char* kShader = "Custom/Scene/Grass";
  static constexpr const char* kTexturePrefix = "FXTex/Grass_tex/";
  static constexpr const char* kTag = "Grass";
  static inline bool editorMode = false;

  std::string tex = "Grass_tex001";
  int32_t texNum = 2;
  int32_t texIndexU = 0, texIndexV = 0;
  bool randomTex = false;
  int32_t width = 20, height = 20;
  float blockSize = 1.0f;
  float pro = 1.0f;
  int32_t grassNum = 1000;
  float grassHeight = 1.2f;
  float grassWidth = 1.0f;
  std::shared_ptr<platform::Material> sharedMat;
  std::vector<GrassData> datas;
  int32_t grassCount = 0;

  void initProp();
  platform::Vector3 getCenter() const { return _center; }
  void genGrass();
  void clearGrass();
  void genSprite(platform::Vector3 localPos);
  void addSprite(const GrassData& data);
  /// int(x / blockSize) + int(z / blockSize) · width, truncated towards zero.
  int32_t blockIndex(platform::Vector3 localPos) const;
  void initVertex();
  void addForce(platform::Vector3 worldPos, float power, int32_t range, float lerp);
  void genGrassAtPos(int32_t num, float range, platform::Vector3 pos);
  void deleteGrassAtPos(float range, platform::Vector3 pos);
  void refreshVertex();
  /// One frame of the moving blades (the component's update does it with the scaled frame time).
  void Step(float dt);

  const std::vector<GrassBlock>& blocks() const { return _grassList; }
  const std::vector<int32_t>& movedBlocks() const { return _grassMovedList; }
  platform::Mesh* mesh() const;
  const std::vector<platform::Color>& colors() const { return _meshColors; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override { initProp(); }
  void Update() override;

 private:
  void Place(GrassSprite sprite);
  platform::Mesh& EnsureMesh();
  void CheckForce(GrassBlock& block, platform::Vector2 p, float power, float lerp);
  int32_t CheckDelete(GrassBlock& block, platform::Vector2 p, float range);

  int32_t _blockCount = 0;
  float _widthM = 0.0f, _heightM = 0.0f, _texDis = 0.5f;
  platform::Vector3 _center;
  std::vector<GrassBlock> _grassList;
  std::vector<int32_t> _grassMovedList;
  std::vector<platform::Vector3> _vertices;
  std::vector<platform::Vector2> _uvs;
  std::vector<platform::Color> _meshColors;
  std::vector<int32_t> _triangles;
};

}  // namespace Vantor
