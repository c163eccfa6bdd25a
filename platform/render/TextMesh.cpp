/*
 * Keeps a label's text and style and estimates its box from character counts, without font
 * metrics. textSize gives the block's size, anchorPivot the point held at the origin, and
 * localBounds joins the two before bounds moves the box to world space. Setters mark the renderer
 * dirty only on a change, while Serialize writes the fields directly and marks once after reading.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

// Code points, not bytes: a label of Chinese digits is as wide as one of ASCII digits.
int32_t CodePoints(std::string_view text) {
  int32_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character
  // counts once.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void TextMesh::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkDirty();
}

void TextMesh::set_fontSize(int32_t size) {
  // Clamped before the comparison, so a negative size on a label already at 0 changes nothing.
  size = std::max<int32_t>(size, 0);
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkDirty();
}

void TextMesh::set_characterSize(float size) {
  if (size == characterSize_) return;
  characterSize_ = size;
  MarkDirty();
}

void TextMesh::set_lineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  MarkDirty();
}

void TextMesh::set_anchor(TextAnchor anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  MarkDirty();
}

void TextMesh::set_alignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  MarkDirty();
}

void TextMesh::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkDirty();
}

void TextMesh::set_font(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  MarkDirty();
}

Vector2 TextMesh::textSize() const {
  if (text_.empty()) return {};
  float lineHeight = characterSize_ * float(fontSize_ > 0 ? fontSize_ : DefaultFontSize) / 10.0f;
  int32_t lines = 1, widest = 0;
  size_t start = 0;
  while (true) {
    size_t end = text_.find('\n', start);
    std::string_view line(text_.data() + start, (end == std::string::npos ? text_.size() : end) - start);
    widest = std::max(widest, CodePoints(line));
    // Tested after measuring, so the last line counts too; a trailing newline adds an empty line
    // to the height.
    if (end == std::string::npos) break;
    ++lines;
    start = end + 1;
  }
  // Spacing scales only the steps between lines. At line height 1 and spacing 1, "ab\nabcd" is 2
  // high and, with 4 characters at half width, 2 wide.
  float height = lineHeight + float(lines - 1) * lineHeight * lineSpacing_;
  return {float(widest) * lineHeight * 0.5f, height};
}

Vector2 TextMesh::anchorPivot() const {
  // The enum runs row by row, three to a row: LowerCenter is 7, so column 1 and row 2 give pivot
  // (0.5, 0).
  int32_t a = int32_t(anchor_);
  float column = float(a % 3) * 0.5f;      // left, centre, right
  float row = 1.0f - float(a / 3) * 0.5f;  // upper, middle, lower
  return {column, row};
}

Bounds TextMesh::localBounds() const {
  Vector2 size = textSize();
  Vector2 pivot = anchorPivot();
  // An UpperLeft 2 × 2 block has pivot (0, 1) and centre (1, -1), so it hangs right and down from
  // the origin.
  return Bounds(Vector3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

Bounds TextMesh::bounds() const {
  if (text_.empty()) return Renderer::bounds();
  return TransformBounds(transform(), localBounds());
}

void TextMesh::Serialize(FieldSet& fields) {
  Renderer::Serialize(fields);
  fields.Field("text", text_);
  fields.Field("fontSize", fontSize_);
  fields.Field("characterSize", characterSize_);
  fields.Field("lineSpacing", lineSpacing_);
  fields.Field("anchor", anchor_);
  fields.Field("alignment", alignment_);
  fields.Field("color", color_);
  fields.Field("font", font_);
  if (fields.reading()) {
    fontSize_ = std::max<int32_t>(fontSize_, 0);
    // A stored number can lie outside the enum, and anchorPivot would turn it into a pivot off the
    // block.
    if (int32_t(anchor_) < 0 || int32_t(anchor_) > 8) anchor_ = TextAnchor::UpperLeft;
    if (int32_t(alignment_) < 0 || int32_t(alignment_) > 2) alignment_ = TextAlignment::Left;
    MarkDirty();
  }
}

}  // namespace Vantor::platform
