/*
 * The text is broken into lines, and LayOut places each line as a textured rectangle. BuildQuads
 * emits one quad a line, while BuildMesh cuts the same rectangles into one quad for each visible
 * character. Line breaks come from lines(), a cache that Changed drops and that is also rebuilt
 * when the wrap width differs. Breaking works at the font size, but drawn lines are measured at
 * the pixel size for the current scale and converted back to units.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/presenter/FontLibrary.h"
#include "platform/presenter/TextTextures.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace Vantor::platform {

void Text::Changed() {
  layoutValid_ = false;
  SetVerticesDirty();
}

void Text::set_text(std::string text) {
  // Setting the same text again costs no new layout, so callers may do it every frame.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::set_font(std::string font) {
  font_ = std::move(font);
  Changed();
}

void Text::set_fontSize(int32_t size) {
  fontSize_ = std::clamp(size, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
  Changed();
}

void Text::set_fontStyle(FontStyle style) {
  fontStyle_ = style;
  Changed();
}

void Text::set_alignment(TextAnchor alignment) {
  alignment_ = alignment;
  Changed();
}

void Text::set_horizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  Changed();
}

void Text::set_verticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  Changed();
}

void Text::set_lineSpacing(float spacing) {
  // A NaN or infinite spacing would spread through lineHeight into the position of the lines.
  lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
  Changed();
}

float Text::lineHeight() const { return float(FontLibrary::LineSkip(fontFile(), fontSize_)) * lineSpacing_; }

float Text::WrapWidth() const {
  // A width of 0 stands for unwrapped text, as in the calls from preferredWidth and SetNativeSize.
  if (horizontalOverflow_ != HorizontalWrapMode::Wrap) return 0.0f;
  RectTransform* rect = rectTransform();
  return rect != nullptr ? rect->rect().width : 0.0f;
}

const std::vector<std::string>& Text::lines() {
  float width = WrapWidth();
  // The width is compared as well because the rectangle can be resized without a call to Changed.
  // A rebuild replaces the contents of the vector that earlier callers hold by reference.
  if (!layoutValid_ || width != layoutWidth_) {
    lines_ = BreakLines(fontFile(), fontSize_, text_, width);
    layoutWidth_ = width;
    layoutValid_ = true;
  }
  return lines_;
}

float Text::preferredWidth() const {
  // Breaks the text afresh without wrapping and leaves the cached, possibly wrapped, lines
  // untouched.
  return WidestLine(fontFile(), fontSize_, BreakLines(fontFile(), fontSize_, text_, 0.0f));
}

// Counts the lines as wrapped at the current width, so set the width before asking for the height.
float Text::preferredHeight() { return float(lines().size()) * lineHeight(); }

void Text::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  // With both anchors at one point sizeDelta is the size itself; with anchors apart it would be
  // added to the span between them.
  rect->set_anchorMax(rect->anchorMin());
  float width = preferredWidth();
  rect->set_sizeDelta({width, float(BreakLines(fontFile(), fontSize_, text_, 0.0f).size()) * lineHeight()});
}

std::vector<Text::LaidLine> Text::LayOut(const Rect& rect, float pixelsPerUnit) {
  std::vector<LaidLine> out;
  if (text_.empty() || !(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) return out;
  const std::vector<std::string>& all = lines();
  float step = lineHeight();
  size_t count = all.size();
  // A line height of zero or less cannot be divided by, so all lines are then kept. Otherwise a
  // height of 50 with lines of 20 shows two.
  if (verticalOverflow_ == VerticalWrapMode::Truncate && step > 0.0f) {
    // Only whole lines show; a hair of rounding does not cost the last one.
    count = std::min(count, static_cast<size_t>(std::max(0.0f, std::floor(rect.height / step + 1e-4f))));
  }
  std::string font = fontFile();
  // A font size of 20 at 1.5 pixels per unit is drawn at 30 pixels, held to the sizes the font
  // library takes.
  int32_t pixelSize = std::clamp(Mathf::RoundToInt(float(fontSize_) * pixelsPerUnit), FontLibrary::kMinPixelSize,
                                 FontLibrary::kMaxPixelSize);
  // Only the lines that show count towards the block's height, so truncated ones do not shift the
  // alignment.
  float top = AlignedTop(alignment_, rect.yMin(), rect.height, float(count) * step);
  for (size_t i = 0; i < count; ++i) {
    // An empty line gets no rectangle, but its index still counts, which leaves the gap.
    if (all[i].empty()) continue;
    // Measured at the drawn size, so that the texture maps onto its quad pixel for pixel.
    FontLibrary::Size size = FontLibrary::MeasureLine(font, pixelSize, all[i]);
    float width = float(size.width) / pixelsPerUnit, height = float(size.height) / pixelsPerUnit;
    float left = AlignedLeft(alignment_, rect.xMin(), rect.width, width);
    // y grows upwards, so each further line is one step lower.
    float lineTop = top - float(i) * step;
    out.push_back({all[i], TextTextureName(font, pixelSize, all[i]), Rect(left, lineTop - height, width, height),
                   pixelSize});
  }
  return out;
}

void Text::BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) {
  for (const LaidLine& line : LayOut(rect, pixelsPerUnit)) out.push_back(UiQuad::Upright(line.rect, line.texture));
}

namespace {

/// The byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  // The largest lead bytes must be tested first: 0xE4 also passes the test for 0xC0 and would be
  // taken for a two-byte sequence.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

int32_t Text::characterCount() const {
  // Characters as the scripts count them: one a code point (the texts are in the basic plane, where a
  // code point is one UTF-16 unit).
  int32_t count = 0;
  // A sequence cut off at the end counts as one character: the index passes the size and the loop
  // ends.
  for (size_t i = 0; i < text_.size(); i += SequenceLength(static_cast<unsigned char>(text_[i]))) ++count;
  return count;
}

bool Text::BuildMesh(const Rect& rect, float pixelsPerUnit, VertexHelper& vh, std::vector<std::string>& pages) {
  // Returns false before touching `vh` or `pages` when neither the switch nor a modifier calls for
  // a mesh.
  if (!alwaysMesh_ && !HasMeshModifier()) return false;
  const std::string font = fontFile();
  const Color32 white(255, 255, 255, 255);
  for (const LaidLine& line : LayOut(rect, pixelsPerUnit)) {
    // Taken before the push, so it is the index of this line's texture even when `pages` already
    // holds others.
    const int32_t page = int32_t(pages.size());
    pages.push_back(line.texture);
    const float lineWidthPx = line.rect.width * pixelsPerUnit;
    if (!(lineWidthPx > 0.0f)) continue;
    float before = 0.0f;
    for (size_t i = 0; i < line.text.size();) {
      // Shortened to the bytes that are left, so a cut-off sequence cannot carry the index past
      // the end.
      size_t length = std::min(SequenceLength(static_cast<unsigned char>(line.text[i])), line.text.size() - i);
      // The whole prefix is measured, so spacing between neighbouring characters is included and
      // quads meet edge to edge. If the prefixes measure 10 and 18 pixels on a line of 40, the
      // second character spans 10 to 18 and u from 0.25 to 0.45.
      const float after = float(FontLibrary::MeasureLine(font, line.pixelSize, line.text.substr(0, i + length)).width);
      const bool blank = length == 1 && std::isspace(static_cast<unsigned char>(line.text[i]));
      // A blank has no glyph: the mesh holds the visible characters only.
      if (!blank && after > before) {
        const float x0 = line.rect.xMin() + before / pixelsPerUnit, x1 = line.rect.xMin() + after / pixelsPerUnit;
        const float u0 = before / lineWidthPx, u1 = after / lineWidthPx;
        UIVertex quad[4];
        // Corners run from the top left to the top right, bottom right and bottom left; the
        // texture coordinates below must keep that order, with v at 1 on top.
        const Vector2 corners[4] = {{x0, line.rect.yMax()}, {x1, line.rect.yMax()}, {x1, line.rect.yMin()},
                                    {x0, line.rect.yMin()}};
        const Vector2 uvs[4] = {{u0, 1.0f}, {u1, 1.0f}, {u1, 0.0f}, {u0, 0.0f}};
        for (size_t k = 0; k < 4; ++k) {
          quad[k].position = {corners[k].x, corners[k].y, 0.0f};
          quad[k].uv0 = uvs[k];
          quad[k].color = white;
          quad[k].page = page;
        }
        vh.AddUIVertexQuad(quad);
      }
      // Blanks move the pen too, and it never goes back when a longer prefix measures narrower.
      before = std::max(before, after);
      i += length;
    }
  }
  return true;
}

void Text::Serialize(FieldSet& fields) {
  Graphic::Serialize(fields);
  fields.Field("text", text_);
  fields.Field("font", font_);
  int32_t size = fontSize_;
  fields.Field("fontSize", size);
  fields.Field("fontStyle", fontStyle_);
  fields.Field("alignment", alignment_);
  fields.Field("horizontalOverflow", horizontalOverflow_);
  fields.Field("verticalOverflow", verticalOverflow_);
  float spacing = lineSpacing_;
  fields.Field("lineSpacing", spacing);
  if (fields.reading()) {
    // Size and spacing were read into locals so that loaded values pass the same limits as set
    // ones; the final Changed covers the fields read directly.
    set_fontSize(size);
    set_lineSpacing(spacing);
    Changed();
  }
}

}  // namespace Vantor::platform
