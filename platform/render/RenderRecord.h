#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"

namespace Vantor::platform {

class Camera;
class RenderTexture;

enum class RenderRecordKind : int32_t { CameraRender = 0, Blit = 1, Clear = 2, Skybox = 3, Quad = 4 };

/// One render, blit or clear as it would have been drawn. Shader work is recorded, never run, so tests
/// read what went where with which material and pass.
struct RenderRecord {
  RenderRecordKind kind = RenderRecordKind::CameraRender;
  /// The rendering camera's object name (renders and sky boxes).
  std::string camera;
  /// Where it went; null is the screen.
  std::shared_ptr<RenderTexture> target;
  /// What a blit read; null is the screen.
  std::shared_ptr<RenderTexture> source;
  /// The material's shader for a blit, the replacement shader for a render (empty: none).
  std::string shader;
  std::string replacementTag;
  /// The shader pass of a blit; -1 for every pass.
  int32_t pass = -1;
  /// A copy of the blit's material as it stood (its properties at the time).
  Material material;
  int32_t cullingMask = 0;
  bool invertCulling = false;
  /// The clear colour of a Clear.
  Color color;
  /// A Quad's corners in the 0..1 projection (x0, y0, x1, y1), and whether LoadOrtho stood.
  Vector4 quad;
  bool ortho = false;
};

/// The frame's recorded renders. Kept while recording is on (the default), at most kLimit records: past
/// it the older half is dropped, so a long run holds a bounded log.
class RenderLog {
 public:
  static constexpr size_t kLimit = 4096;
  static const std::vector<RenderRecord>& records();
  static void Add(RenderRecord record);
  static void Clear();
  static bool recording();
  static void set_recording(bool on);
};

/// Drawing by hand: blits between render textures and the culling switch that mirrored renders use.
class Graphics {
 public:
  /// Draws `source` into `destination` through `material`'s `pass` (-1: every pass), recorded. Without a
  /// material it is a plain copy: the pixels are copied (nearest pixel when the sizes differ). Null is the
  /// screen, which holds no pixels here.
  static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                   const Material* material = nullptr, int32_t pass = -1);
  static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                   const Material& material, int32_t pass = -1) {
    Blit(source, destination, &material, pass);
  }
  /// Clears the active render texture (RenderTexture::active) to a colour, recorded.
  static void ClearActive(Color color);
  /// Fills the active render texture with the sky as `camera` sees it, recorded. There is no sky to draw
  /// here: the pixels take the camera's background colour.
  static void DrawSkybox(const Camera& camera);
  /// Faces are culled the other way round while set (renders through a mirror).
  static bool invertCulling();
  static void set_invertCulling(bool on);
};

/// Immediate drawing into the active render texture, recorded: a clear and full quads through a material
/// pass. PushMatrix and PopMatrix keep the projection; LoadOrtho sets the 0..1 projection until the pop.
class GL {
 public:
  static void PushMatrix();
  static void PopMatrix();
  static void LoadOrtho();
  /// Whether the 0..1 projection stands.
  static bool ortho();
  /// Clears the active render texture's colour (when `clearColor`) to `color`, recorded as a Clear.
  static void Clear(bool clearDepth, bool clearColor, Color color);
  /// A quad from (x0, y0) to (x1, y1) drawn with `material`'s `pass` into the active render texture.
  static void DrawQuad(const Material& material, int32_t pass, float x0, float y0, float x1, float y1);
};

}  // namespace Vantor::platform
