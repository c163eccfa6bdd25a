#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiQuad.h"
#include "platform/ui/VertexHelper.h"

namespace Vantor::platform {

class Camera;
class Canvas;
class Material;
class RectTransform;

/// Something an interface canvas draws and the pointer can hit: an image, a raw image, a text.
/// It draws only on an object with a RectTransform under an enabled canvas.
///
/// A graphic keeps its quads in its rectangle's local space and builds them again only when something they
/// depend on changed (its own settings, the rectangle's size, the drawn scale); the canvas pass places them
/// on screen each frame.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  /// Whether the pointer can hit it (a transparent graphic still catches the pointer when this is on).
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool on) { raycastTarget_ = on; }

  /// The state tint of a widget (a pressed button's colour), multiplied with the colour; set at once.
  Color tint() const { return tint_; }
  void CrossFadeColor(Color target) { tint_ = target; }
  /// Only the alpha of the tint (a toggle's check mark).
  void CrossFadeAlpha(float alpha) { tint_.a = alpha; }

  /// The material the graphic draws with; null is the toolkit's default. Several graphics may share one
  /// (a material asset). The presenter reads only its shader: kGrayShader draws the graphic in grey.
  const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
  static constexpr const char* kGrayShader = "UI/Gray";

  /// Null on an object without a RectTransform.
  RectTransform* rectTransform() const;
  /// The nearest enabled canvas at or above the object, or null.
  Canvas* canvas() const;

  /// Sizes the rectangle to the content's own size (a sprite's pixels, a texture's); nothing by default.
  virtual void SetNativeSize() {}
  /// Asks for the quads to be built again at the next draw.
  void SetVerticesDirty() { dirty_ = true; }

  /// The quads in local space, built for `pixelsPerUnit` screen pixels per local unit (texts draw at the
  /// pixel size they show at).
  const std::vector<UiQuad>& quads(float pixelsPerUnit);
  /// The mesh when the graphic draws as triangles (a text with mesh modifiers, a text-mesh label), after the
  /// modifiers ran, or null; built together with the quads, so call quads first.
  const VertexHelper* mesh() const { return hasMesh_ ? &mesh_ : nullptr; }
  /// The texture of each page a mesh vertex names.
  const std::vector<std::string>& meshPages() const { return meshPages_; }

  /// Whether a screen point that lies in the rectangle hits the graphic; true by default.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return true;
  }

  void Serialize(FieldSet& fields) override;

 protected:
  /// Appends the quads for the rectangle `rect` (local space).
  virtual void BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) = 0;
  /// Fills `vh` with the graphic's own mesh and `pages` with its textures and returns true when the graphic
  /// draws as a mesh this time; false (quads) by default.
  virtual bool BuildMesh(const Rect& rect, float pixelsPerUnit, VertexHelper& vh, std::vector<std::string>& pages) {
    (void)rect, (void)pixelsPerUnit, (void)vh, (void)pages;
    return false;
  }
  /// Whether an enabled mesh modifier sits on the object.
  bool HasMeshModifier() const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  bool dirty_ = true;
  Rect builtRect_;
  float builtPixelsPerUnit_ = 0.0f;
  std::vector<UiQuad> quads_;
  bool hasMesh_ = false;
  VertexHelper mesh_;
  std::vector<std::string> meshPages_;
  std::shared_ptr<Material> material_;
};

}  // namespace Vantor::platform
