#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace Vantor::platform {

/// UTF-8 text measured and drawn with SDL_ttf (FontLibrary), one texture per line tinted by the colour.
/// Sizes are in the rectangle's units, where a font size of N is N pixels at a canvas scale of 1; on screen
/// the text is drawn at the pixel size it shows at, so it stays sharp under any canvas scale.
/// Lines break at '\n' and, with Wrap, at the rectangle's width; the block is placed by the alignment.
/// Laying out happens only when the text, its settings or its rectangle's width changed.
class Text : public Graphic {
 public:
  static constexpr int32_t kDefaultFontSize = 14;

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  /// A font family in the font folder ("DejaVuSans"); empty is the default font.
  const std::string& font() const { return font_; }
  void set_font(std::string font);
  int32_t fontSize() const { return fontSize_; }
  /// Clamped to FontLibrary's pixel sizes.
  void set_fontSize(int32_t size);
  FontStyle fontStyle() const { return fontStyle_; }
  void set_fontStyle(FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void set_horizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void set_verticalOverflow(VerticalWrapMode mode);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float spacing);

  /// The font file the text uses (family and style).
  std::string fontFile() const { return FontFileName(font_, fontStyle_); }
  /// The height of one line: the font's line skip times the line spacing.
  float lineHeight() const;
  /// The widest line without wrapping.
  float preferredWidth() const;
  /// The height of every line, wrapped to the rectangle's width when wrapping.
  float preferredHeight();
  /// The lines as laid out for the rectangle (wrapped, not yet truncated).
  const std::vector<std::string>& lines();

  /// The characters of the text (code points), markup and blanks included.
  int32_t characterCount() const;
  /// Whether the text always draws as a glyph mesh (a text-mesh label); otherwise only while a mesh
  /// modifier sits on its object. Each visible glyph is a quad: upper-left, upper-right, lower-right,
  /// lower-left, so that its triangle stream reads upper-left, upper-right, lower-right, lower-right,
  /// lower-left, upper-left. Vertex colours are white: the text's colour multiplies them when drawn.
  bool alwaysMesh() const { return alwaysMesh_; }
  void set_alwaysMesh(bool on) {
    alwaysMesh_ = on;
    SetVerticesDirty();
  }

  /// The rectangle takes the preferred size (anchors closed to their minimum).
  void SetNativeSize() override;

  void Serialize(FieldSet& fields) override;

 protected:
  void BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) override;
  bool BuildMesh(const Rect& rect, float pixelsPerUnit, VertexHelper& vh, std::vector<std::string>& pages) override;

 private:
  struct LaidLine {
    std::string text;
    std::string texture;
    Rect rect;
    int32_t pixelSize = 0;
  };
  /// The lines that show, each placed in the rectangle at the drawn size.
  std::vector<LaidLine> LayOut(const Rect& rect, float pixelsPerUnit);
  void Changed();
  float WrapWidth() const;

  std::string text_;
  std::string font_;
  int32_t fontSize_ = kDefaultFontSize;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;

  bool alwaysMesh_ = false;
  bool layoutValid_ = false;
  float layoutWidth_ = 0.0f;
  std::vector<std::string> lines_;
};

}  // namespace Vantor::platform
