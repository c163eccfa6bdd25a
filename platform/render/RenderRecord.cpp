/*
 * Logs blits, clears, sky fills and quads as data, and touches pixels only for colour clears, sky
 * fills and blits without a material. One shared LogState holds the records, the culling flag and
 * the projection flag. The Graphics and GL drawing calls fill a RenderRecord and pass it to
 * RenderLog::Add, which drops it while recording is off; the pixel work happens either way.
 */
#include "platform/render/RenderRecord.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {
namespace {

struct LogState {
  std::vector<RenderRecord> records;
  bool recording = true;
  bool invertCulling = false;
  std::vector<bool> orthoStack;
  bool ortho = false;
};

LogState& state() {
  static LogState instance;
  return instance;
}

void CopyPixels(RenderTexture& from, RenderTexture& to) {
  if (from.width() <= 0 || from.height() <= 0) return;
  // A source that never held pixels reads transparent black everywhere: no need to make its buffer.
  if (!from.IsCreated()) {
    // A destination that has no buffer yet is left so, as it already reads the same.
    if (to.IsCreated()) to.Clear(Color(0.0f, 0.0f, 0.0f, 0.0f));
    return;
  }
  for (int32_t y = 0; y < to.height(); ++y) {
    // Scales down to a source row, with the product in 64 bits so that it cannot overflow. From
    // height 4 to height 8, row 7 reads 7 * 4 / 8 = 3, so the result stays inside the source.
    const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y) * from.height() / to.height());
    for (int32_t x = 0; x < to.width(); ++x) {
      const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(x) * from.width() / to.width());
      to.SetPixel(x, y, from.GetPixel(sx, sy));
    }
  }
}

}  // namespace

const std::vector<RenderRecord>& RenderLog::records() { return state().records; }

void RenderLog::Add(RenderRecord record) {
  LogState& s = state();
  if (!s.recording) return;
  // At 4096 records the oldest 2048 go at once, so the cost of shifting the rest comes once in
  // 2048 adds, not on each one. Records hold shared pointers, so a logged texture lives at least
  // until its record goes.
  if (s.records.size() >= kLimit) s.records.erase(s.records.begin(), s.records.begin() + kLimit / 2);
  s.records.push_back(std::move(record));
}

void RenderLog::Clear() { state().records.clear(); }

bool RenderLog::recording() { return state().recording; }

void RenderLog::set_recording(bool on) { state().recording = on; }

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material* material, int32_t pass) {
  RenderRecord record;
  record.kind = RenderRecordKind::Blit;
  record.source = source;
  record.target = destination;
  record.pass = pass;
  record.invertCulling = state().invertCulling;
  if (material != nullptr) {
    record.material = *material;
    record.shader = material->shader();
  } else if (source && destination && source != destination) {
    // Copying needs two real, distinct textures; with the screen on either side, or a texture
    // blitted onto itself, only the record is made.
    CopyPixels(*source, *destination);
  }
  RenderLog::Add(std::move(record));
}

void Graphics::ClearActive(Color color) {
  const auto& target = RenderTexture::active();
  if (target) target->Clear(color);
  RenderRecord record;
  record.kind = RenderRecordKind::Clear;
  record.target = target;
  record.color = color;
  RenderLog::Add(std::move(record));
}

void Graphics::DrawSkybox(const Camera& camera) {
  const auto& target = RenderTexture::active();
  if (target) target->Clear(camera.backgroundColor());
  RenderRecord record;
  record.kind = RenderRecordKind::Skybox;
  record.camera = camera.sceneObject().name();
  record.target = target;
  record.color = camera.backgroundColor();
  RenderLog::Add(std::move(record));
}

bool Graphics::invertCulling() { return state().invertCulling; }

void Graphics::set_invertCulling(bool on) { state().invertCulling = on; }

void GL::PushMatrix() { state().orthoStack.push_back(state().ortho); }

void GL::PopMatrix() {
  LogState& s = state();
  // A pop without a matching push turns the projection off instead of reading an empty stack.
  if (s.orthoStack.empty()) {
    s.ortho = false;
    return;
  }
  s.ortho = s.orthoStack.back();
  s.orthoStack.pop_back();
}

void GL::LoadOrtho() { state().ortho = true; }

bool GL::ortho() { return state().ortho; }

void GL::Clear(bool clearDepth, bool clearColor, Color color) {
  (void)clearDepth;  // no depth buffer is kept
  // A depth-only clear changes no pixels and leaves no record.
  if (!clearColor) return;
  Graphics::ClearActive(color);
}

void GL::DrawQuad(const Material& material, int32_t pass, float x0, float y0, float x1, float y1) {
  RenderRecord record;
  record.kind = RenderRecordKind::Quad;
  record.target = RenderTexture::active();
  record.material = material;
  record.shader = material.shader();
  record.pass = pass;
  record.quad = Vector4(x0, y0, x1, y1);
  record.ortho = state().ortho;
  RenderLog::Add(std::move(record));
}

}  // namespace Vantor::platform
