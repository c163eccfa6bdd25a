/*
 * Builds a field of grass blades as one mesh and bends them when something pushes. Blades live in
 * a row-major grid of blocks; generating, planting and deleting change the blocks, then initVertex
 * rebuilds the vertex arrays, the blades' vertex indices and datas from them. A push wakes the
 * blades of nearby blocks and lists those blocks in _grassMovedList; Step walks that list, writes
 * the bend into _meshColors and uploads it. The grid has to exist, through initProp, before a
 * blade can be placed.
 */
#include "scene_effects/InteractGrassUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/physics/Raycast.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderNames.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/PathFindingUtils.h"

namespace Vantor {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

// Colours of a blade at rest: r tells the top vertices from the bottom ones, and the zeros in g, b
// and a mean no push and no time.
const Color kTop(1.0f, 0.0f, 0.0f, 0.0f);
const Color kBottom(0.0f, 0.0f, 0.0f, 0.0f);

// One step of decay that never overshoots: a component that would change sign stops at 0.
float Decay(float c, float dt) {
  // Takes the share dt off c: 0.5 with dt 0.02 gives 0.49. With dt 1.5 the result would be -0.25,
  // so 0 is returned and a long frame can't flip the push.
  const float next = c - dt * c;
  return (next > 0.0f) != (c > 0.0f) || next == 0.0f ? 0.0f : next;
}

}  // namespace

void GrassSprite::addForce(Vector2 p, float power) {
  end = false;
  const Vector2 v = flatPos - p;
  const float dist = v.magnitude();
  // A push right at the foot has no direction; zero avoids the division and adds nothing.
  const Vector2 dir = dist <= 0.00001f ? Vector2::zero() : v / dist;
  // Within distance 1 the full power applies; at distance 2 a power of 2 adds 0.5.
  const float scaled = power / std::max(1.0f, dist * dist);
  forceDir += dir * scaled;
  // 1.44 is 1.2 squared, so the test needs no square root. A sum of (3, 0) becomes (1.2, 0).
  if (forceDir.sqrMagnitude() > 1.44f) forceDir = forceDir.normalized() * 1.2f;
}

// Rebuilds the grid from the current settings and puts the blades in datas back into it. The mesh
// is left alone, so initVertex has to run before these blades show.
void InteractGrassUtils::initProp() {
  _blockCount = std::max(width, 0) * std::max(height, 0);
  _widthM = blockSize * float(width);
  _heightM = blockSize * float(height);
  _texDis = texNum > 0 ? 1.0f / float(texNum) : 1.0f;
  _center = transform().position() + Vector3(_widthM / 2.0f, 0.0f, _heightM / 2.0f);
  _grassList.clear();
  // The list holds indices into _grassList, so it can't outlive the old grid.
  _grassMovedList.clear();
  _grassList.reserve(size_t(_blockCount));
  for (int32_t row = 0; row < height; ++row)
    for (int32_t col = 0; col < width; ++col) {
      GrassBlock block;
      // Blocks are pushed row by row, so a block's index is also its position in _grassList; the
      // lookups rely on that.
      block.index = col + row * width;
      block.col = col;
      block.row = row;
      _grassList.push_back(std::move(block));
    }
  // A copy: addSprite is handed the records while datas may be rebuilt later.
  const std::vector<GrassData> stored = datas;
  for (const GrassData& data : stored) addSprite(data);
}

int32_t InteractGrassUtils::blockIndex(Vector3 localPos) const {
  // Written as a negated comparison so that a NaN size is refused along with zero and negative
  // ones.
  if (!(blockSize > 0.0f)) return -1;
  const float cx = localPos.x / blockSize, cz = localPos.z / blockSize;
  // Outside int's range (or NaN) is no block at all.
  if (!(std::fabs(cx) < 1e8f) || !(std::fabs(cz) < 1e8f)) return -1;
  // With blockSize 1 and width 20, a foot at x 3.7, z 2.2 gives 3 + 2 · 20 = 43. The result may
  // lie outside the grid, so callers check it against _blockCount before use.
  return int32_t(cx) + int32_t(cz) * width;
}

void InteractGrassUtils::Place(GrassSprite sprite) {
  const int32_t index = blockIndex(sprite.data.pos);
  // Only the combined index is compared, so a foot past a row's right edge lands in the next row's block.
  if (index < 0 || index >= _blockCount) return;
  _grassList[size_t(index)].content.push_back(std::move(sprite));
}

// Places one blade with random height and turn. The blade gets its real vertex index, and its
// entry in datas, from the next initVertex.
void InteractGrassUtils::genSprite(Vector3 localPos) {
  GrassSprite sprite;
  sprite.data.pos = localPos;
  sprite.data.size = {grassWidth, grassHeight + platform::Random::Range(-0.2f, 0.2f)};
  // Half a turn covers every orientation, since a flat blade turned by pi lies in the same plane.
  sprite.data.angle = platform::Random::Range(0.0f, std::numbers::pi_v<float>);
  if (randomTex) {
    sprite.data.texIndexU = platform::Random::Range(0, texNum);
    sprite.data.texIndexV = platform::Random::Range(0, texNum);
  } else {
    sprite.data.texIndexU = texIndexU;
    sprite.data.texIndexV = texIndexV;
  }
  sprite.data.vertIndex = 0;
  sprite.flatPos = {localPos.x, localPos.z};
  Place(std::move(sprite));
}

// Places a stored blade as it was, with no random draw; its push starts at rest.
void InteractGrassUtils::addSprite(const GrassData& data) {
  GrassSprite sprite;
  sprite.data = data;
  sprite.flatPos = {data.pos.x, data.pos.z};
  Place(std::move(sprite));
}

platform::Mesh* InteractGrassUtils::mesh() const {
  auto* filter = sceneObject().GetComponent<platform::MeshFilter>();
  return filter != nullptr ? &filter->mesh() : nullptr;
}

platform::Mesh& InteractGrassUtils::EnsureMesh() {
  auto* filter = sceneObject().GetComponent<platform::MeshFilter>();
  if (filter == nullptr) filter = sceneObject().AddComponent<platform::MeshFilter>();
  return filter->mesh();
}

// Throws the old blades away and grows a new field, denser towards the middle. The tag, layer,
// collider and mesh are set up on the way, and components that already exist are reused.
void InteractGrassUtils::genGrass() {
  // Emptied before initProp, which would otherwise plant the old blades again.
  datas.clear();
  sceneObject().set_tag(kTag);
  // A layer missing from the table is -1; the object then keeps the layer it has.
  if (LayerType::SCENE_INTERACT >= 0) sceneObject().set_layer(LayerType::SCENE_INTERACT);
  initProp();
  if (sharedMat == nullptr) sharedMat = std::make_shared<platform::Material>(kShader);
  sharedMat->SetTexture(platform::RenderNames::MainTexture,
                        platform::Texture::Create(std::string(kTexturePrefix) + tex, 64, 64));
  EnsureMesh().Clear();
  auto* renderer = sceneObject().GetComponent<platform::MeshRenderer>();
  if (renderer == nullptr) {
    renderer = sceneObject().AddComponent<platform::MeshRenderer>();
    renderer->material() = *sharedMat;
  }
  auto* box = sceneObject().GetComponent<platform::BoxCollider>();
  if (box == nullptr) box = sceneObject().AddComponent<platform::BoxCollider>();
  box->set_size({_widthM, 0.1f, _heightM});
  // The object's position is the field's corner, so the box is shifted by half the field's size.
  box->set_center({_widthM / 2.0f, 0.0f, _heightM / 2.0f});

  const Vector3 origin = transform().position();
  for (int32_t i = 0; i < grassNum; ++i) {
    const float x = platform::Random::Range(0.0f, _widthM);
    const float z = platform::Random::Range(0.0f, _heightM);
    const float r = platform::Random::Range(0.0f, 1.0f);
    // cx and cz are 1 on the field's middle line and 0 at its edges. On a field 20 wide, x 5 gives
    // 0.5.
    const float cx = 1.0f - 2.0f * std::fabs(x - _widthM / 2.0f) / _widthM;
    const float cz = 1.0f - 2.0f * std::fabs(z - _heightM / 2.0f) / _heightM;
    const float c = cx * cz;
    // A candidate is kept with probability pro · c²: c 0.5 and pro 1 keep about a quarter. Fewer
    // blades than grassNum is therefore normal. The negated test also drops the NaN that a field
    // of zero size yields.
    if (!(r <= pro * c * c)) continue;
    const Vector3 foot = PathFindingUtils::getRealPos(origin + Vector3(x, 0.0f, z), Vector3::down());
    // getRealPos works in world space, while blades are stored relative to the field's position.
    genSprite(foot - origin);
  }
  initVertex();
  grassCount = int32_t(datas.size());
}

// With grassNum at 0, genGrass draws no candidates and leaves an empty grid and mesh. The old
// grassNum is lost.
void InteractGrassUtils::clearGrass() {
  grassNum = 0;
  genGrass();
}

// Writes the blades, block by block, into fresh arrays and uploads them. datas is rebuilt in the
// same order, so it matches the blocks afterwards.
void InteractGrassUtils::initVertex() {
  size_t blades = 0;
  for (const GrassBlock& block : _grassList) blades += block.content.size();
  // Sized by grassNum; never below the blades there are, so a field rebuilt from more stored blades than
  // grassNum says does not write past its arrays.
  const size_t slots = std::max(size_t(std::max(grassNum, 0)), blades);
  _vertices.assign(slots * 4, Vector3::zero());
  _uvs.assign(slots * 4, Vector2::zero());
  _meshColors.assign(slots * 4, Color(0.0f, 0.0f, 0.0f, 0.0f));
  // Slots without a blade keep three equal indices per triangle, which cover no area and draw
  // nothing.
  _triangles.assign(slots * 6, 0);
  datas.clear();
  int32_t k = 0;
  const float d = _texDis;
  for (GrassBlock& block : _grassList)
    for (GrassSprite& sprite : block.content) {
      const int32_t b = 4 * k;
      // Step and refreshVertex find the blade's colours through this index, so it must be renewed
      // whenever blades are added or removed.
      sprite.data.vertIndex = b;
      datas.push_back(sprite.data);
      const float a = sprite.data.angle, w = sprite.data.size.x, h = sprite.data.size.y;
      const Vector3 p = sprite.data.pos;
      // Half the blade's width along its turn: angle 0 lies along z, pi / 2 along x.
      const Vector3 hw = Vector3(std::sin(a), 0.0f, std::cos(a)) * (w / 2.0f);
      const Vector3 up = Vector3::up() * h;
      // Vertices 0 and 1 are the top edge, 2 and 3 the bottom. Step depends on this order when it
      // colours the first two.
      _vertices[size_t(b)] = p - hw + up;
      _vertices[size_t(b) + 1] = p + hw + up;
      _vertices[size_t(b) + 2] = p - hw;
      _vertices[size_t(b) + 3] = p + hw;
      // Lower corner of the atlas cell: with texNum 2, cell (1, 0) covers u 0.5 to 1 and v 0 to
      // 0.5.
      const float s = float(sprite.data.texIndexU) * d, t = float(sprite.data.texIndexV) * d;
      _uvs[size_t(b)] = {s, t + d};
      _uvs[size_t(b) + 1] = {s + d, t + d};
      _uvs[size_t(b) + 2] = {s, t};
      _uvs[size_t(b) + 3] = {s + d, t};
      const size_t tri = size_t(k) * 6;
      // Both triangles share the edge between vertices 1 and 2 and wind the same way.
      _triangles[tri] = b;
      _triangles[tri + 1] = b + 1;
      _triangles[tri + 2] = b + 2;
      _triangles[tri + 3] = b + 1;
      _triangles[tri + 4] = b + 3;
      _triangles[tri + 5] = b + 2;
      _meshColors[size_t(b)] = _meshColors[size_t(b) + 1] = kTop;
      _meshColors[size_t(b) + 2] = _meshColors[size_t(b) + 3] = kBottom;
      ++k;
    }
  platform::Mesh& m = EnsureMesh();
  m.set_vertices(_vertices);
  m.set_colors(_meshColors);
  m.set_uv(_uvs);
  m.set_triangles(_triangles);
  m.RecalculateBounds();
}

void InteractGrassUtils::CheckForce(GrassBlock& block, Vector2 p, float power, float lerp) {
  // hasPower keeps a block from entering the list twice, which would make Step advance its blades
  // twice a frame.
  if (!block.hasPower) {
    block.hasPower = true;
    _grassMovedList.push_back(block.index);
  }
  for (GrassSprite& sprite : block.content) sprite.addForce(p, power);
  // One rate serves the whole block, so the latest push sets it for blades already moving too.
  block.lerp = lerp;
}

void InteractGrassUtils::addForce(Vector3 worldPos, float power, int32_t range, float lerp) {
  const Vector3 local = worldPos - transform().position();
  const int32_t index = blockIndex(local);
  if (index < 0 || index >= _blockCount) return;
  const GrassBlock& at = _grassList[size_t(index)];
  const int32_t col = at.col, row = at.row;
  const Vector2 p(local.x, local.z);
  // range counts blocks, not units: 0 reaches the block under the push, 1 up to nine blocks.
  for (int32_t i = -range; i <= range; ++i)
    for (int32_t j = -range; j <= range; ++j) {
      const int32_t c = col + i, r = row + j;
      // Column and row are tested apart, because the combined index would wrap into a neighbouring
      // row at the edge.
      if (c < 0 || c >= width || r < 0 || r >= height) continue;
      CheckForce(_grassList[size_t(c + r * width)], p, power, lerp);
    }
}

void InteractGrassUtils::Step(float dt) {
  if (_grassMovedList.empty()) return;
  const auto colourAt = [this](int32_t vertex, Color color) {
    // initProp can place stored blades before the colour array is sized; their indices are ignored
    // here.
    if (vertex >= 0 && size_t(vertex) < _meshColors.size()) _meshColors[size_t(vertex)] = color;
  };
  // Runs backwards so that erasing entry m doesn't shift entries still to be visited.
  for (size_t m = _grassMovedList.size(); m-- > 0;) {
    GrassBlock& block = _grassList[size_t(_grassMovedList[m])];
    bool moving = false;
    // Share of the gap closed in this step: dt 0.02 and lerp 5 give 0.1. The cap at 1 stops the
    // smoothed push from overshooting.
    const float k = std::clamp(dt * block.lerp, 0.0f, 1.0f);
    for (GrassSprite& sprite : block.content) {
      if (sprite.end) continue;
      sprite.forceDir = {Decay(sprite.forceDir.x, dt), Decay(sprite.forceDir.y, dt)};
      sprite.forceDirVar += (sprite.forceDir - sprite.forceDirVar) * k;
      sprite.timer += dt;
      const Color bend(1.0f, sprite.forceDirVar.x, sprite.forceDirVar.y, sprite.timer);
      colourAt(sprite.data.vertIndex, bend);
      colourAt(sprite.data.vertIndex + 1, bend);
      // Rest is judged on the smoothed push, the one that is drawn, and needs both components
      // below 0.01.
      if (std::fabs(sprite.forceDirVar.x) < 0.01f && std::fabs(sprite.forceDirVar.y) < 0.01f) {
        sprite.end = true;
        sprite.timer = 0.0f;
      } else {
        moving = true;
      }
    }
    if (!moving) {
      // Clearing the flag lets the next push list the block again.
      block.hasPower = false;
      _grassMovedList.erase(_grassMovedList.begin() + std::ptrdiff_t(m));
    }
  }
  if (platform::Mesh* m = mesh()) m->set_colors(_meshColors);
}

void InteractGrassUtils::Update() { Step(platform::Time::deltaTime()); }

// Plants up to num blades in a square of side 2 · range around a world position, keeping the
// present ones. Feet outside the grid are dropped.
void InteractGrassUtils::genGrassAtPos(int32_t num, float range, Vector3 pos) {
  if (_grassList.empty()) initProp();
  grassNum += num;
  const Vector3 origin = transform().position();
  for (int32_t i = 0; i < num; ++i) {
    const float u = platform::Random::Range(-range, range);
    const float v = platform::Random::Range(-range, range);
    const Vector3 foot = PathFindingUtils::getRealPos(pos + Vector3(u, 0.0f, v), Vector3::down());
    genSprite(foot - origin);
  }
  initVertex();
  grassCount = int32_t(datas.size());
}

int32_t InteractGrassUtils::CheckDelete(GrassBlock& block, Vector2 p, float range) {
  int32_t removed = 0;
  // Backwards, so an erase moves only blades that were already checked.
  for (size_t i = block.content.size(); i-- > 0;) {
    if ((block.content[i].flatPos - p).magnitude() > range + 0.1f) continue;
    block.content.erase(block.content.begin() + std::ptrdiff_t(i));
    ++removed;
  }
  return removed;
}

void InteractGrassUtils::deleteGrassAtPos(float range, Vector3 pos) {
  if (_grassList.empty()) initProp();
  const Vector3 local = pos - transform().position();
  const int32_t index = blockIndex(local);
  if (index < 0 || index >= _blockCount) return;
  const GrassBlock& at = _grassList[size_t(index)];
  const int32_t col = at.col, row = at.row;
  // Whole blocks to search on either side: range 2.5 gives 3. CheckDelete then tests the true
  // distance.
  const int32_t reach = int32_t(range) + 1;
  const Vector2 p(local.x, local.z);
  int32_t removed = 0;
  for (int32_t c = col - reach; c <= col + reach; ++c)
    for (int32_t r = row - reach; r <= row + reach; ++r) {
      if (c < 0 || c >= width || r < 0 || r >= height) continue;
      removed += CheckDelete(_grassList[size_t(c + r * width)], p, range);
    }
  grassNum -= removed;
  EnsureMesh().Clear();
  // Blades behind a removed one move up in the arrays, so their vertex indices must be assigned
  // anew. Blocks keep their places, which leaves _grassMovedList valid.
  initVertex();
  grassCount = int32_t(datas.size());
}

// Paints the blades upright without touching their pushes; one that is still moving gets its bend
// back in the next Step.
void InteractGrassUtils::refreshVertex() {
  for (const GrassBlock& block : _grassList)
    for (const GrassSprite& sprite : block.content) {
      const size_t b = size_t(std::max(sprite.data.vertIndex, 0));
      // Skips a blade unless all four of its vertices are in the array.
      if (b + 3 >= _meshColors.size()) continue;
      _meshColors[b] = _meshColors[b + 1] = kTop;
      _meshColors[b + 2] = _meshColors[b + 3] = kBottom;
    }
  if (platform::Mesh* m = mesh()) m->set_colors(_meshColors);
}

// Stores the settings; the blades in datas are not among these fields.
void InteractGrassUtils::Serialize(platform::FieldSet& fields) {
  fields.Field("tex", tex);
  fields.Field("texNum", texNum);
  fields.Field("texIndexU", texIndexU);
  fields.Field("texIndexV", texIndexV);
  fields.Field("randomTex", randomTex);
  fields.Field("width", width);
  fields.Field("height", height);
  fields.Field("blockSize", blockSize);
  fields.Field("pro", pro);
  fields.Field("grassNum", grassNum);
  fields.Field("grassHeight", grassHeight);
  fields.Field("grassWidth", grassWidth);
}

}  // namespace Vantor
