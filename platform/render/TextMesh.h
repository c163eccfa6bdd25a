#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"

namespace Vantor::platform {

enum class TextAnchor : int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class TextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

/// A text label in the world (score pops, debug numbers on the board), drawn on its sorting layer.
/// Its size is an estimate from the character count (a line is characterSize × fontSize / 10 units high, a
/// character half as wide); measured sizes come with the interface text.
class TextMesh : public Renderer {
 public:
  /// The font size a label gets when its font size is 0.
  static constexpr int32_t DefaultFontSize = 10;

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  int32_t fontSize() const { return fontSize_; }
  void set_fontSize(int32_t size);
  float characterSize() const { return characterSize_; }
  void set_characterSize(float size);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float spacing);
  TextAnchor anchor() const { return anchor_; }
  void set_anchor(TextAnchor anchor);
  TextAlignment alignment() const { return alignment_; }
  void set_alignment(TextAlignment alignment);
  Color color() const { return color_; }
  void set_color(Color color);
  const std::string& font() const { return font_; }
  void set_font(std::string font);

  /// The estimated size of the text block in local units.
  Vector2 textSize() const;
  /// The point of the block that sits on the object's position, as a fraction from its bottom-left corner.
  Vector2 anchorPivot() const;
  Bounds localBounds() const;
  Bounds bounds() const override;

  void Serialize(FieldSet& fields) override;

 private:
  std::string text_;
  int32_t fontSize_ = 0;
  float characterSize_ = 1.0f;
  float lineSpacing_ = 1.0f;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  Color color_ = Color::white();
  std::string font_;
};

}  // namespace Vantor::platform
