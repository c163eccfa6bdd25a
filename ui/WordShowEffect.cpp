/*
 * Reveals a label's text glyph by glyph by rebuilding its mesh with altered vertex alpha. On a
 * timer, Update advances a step counter and a glyph index, then marks the label dirty. ModifyMesh
 * hands both counters to the effect object of the chosen mode; the fading modes set alpha near the
 * index and leave out the glyphs past it. Init resets the counters, derives the step count and
 * alpha per step, and builds the effect with them, so changed settings take hold only once it runs
 * again.
 */
#include "ui/WordShowEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vantor {

using platform::UIVertex;
using platform::VertexHelper;

namespace {
constexpr int32_t kGlyphStream = 6;

UIVertex Middle(const UIVertex& a, const UIVertex& b) {
  UIVertex m = a;
  m.position = (a.position + b.position) * 0.5f;
  // The sums are taken as int, so 255 + 255 halves to 255 instead of wrapping in a byte.
  m.color = platform::Color32(uint8_t((a.color.r + b.color.r) / 2), uint8_t((a.color.g + b.color.g) / 2),
                              uint8_t((a.color.b + b.color.b) / 2), uint8_t((a.color.a + b.color.a) / 2));
  m.normal = (a.normal + b.normal) * 0.5f;
  m.tangent = {(a.tangent.x + b.tangent.x) * 0.5f, (a.tangent.y + b.tangent.y) * 0.5f,
               (a.tangent.z + b.tangent.z) * 0.5f, (a.tangent.w + b.tangent.w) * 0.5f};
  m.uv0 = (a.uv0 + b.uv0) * 0.5f;
  return m;
}
}  // namespace

void WordAlphaEffectBase::SetAlpha(UIVertex& v, float alpha) {
  // Replaces the vertex's alpha rather than scaling it. The clamp matters because Update steps
  // once more on finishing: with 5 steps, 0.2 * 6 gives 1.2, which must still end as 255.
  v.color.a = static_cast<uint8_t>(platform::Mathf::RoundToInt(platform::Mathf::Clamp01(alpha) * 255.0f));
}

int32_t WordAlphaEffectBase::EmittedGlyphs(int32_t glyphs, int32_t currentWordIndex) const {
  return std::min(glyphs, currentWordIndex);
}

void WordAlphaEffectBase::AddVert(VertexHelper& vh, const UIVertex* glyph) {
  // Upper-left, upper-right, lower-left, lower-right.
  vh.AddVert(glyph[0]);
  vh.AddVert(glyph[1]);
  vh.AddVert(glyph[4]);
  vh.AddVert(glyph[2]);
}

void WordAlphaEffectBase::AddTriangle(VertexHelper& vh, int32_t start) {
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 1, start + 3, start + 2);
}

void WordAlphaEffectBase::ModifyMesh(VertexHelper& vh, int32_t currentWordIndex, int32_t updateNum) {
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  SetColor(stream, currentWordIndex, updateNum);
  const int32_t glyphs = int32_t(stream.size()) / kGlyphStream;
  vh.Clear();
  for (int32_t g = 0; g < EmittedGlyphs(glyphs, currentWordIndex); ++g) {
    // Read before AddVert, since the number of vertices a glyph adds depends on the effect: four
    // here, six in LeftToRightAlpha.
    int32_t start = vh.currentVertCount();
    AddVert(vh, &stream[size_t(g * kGlyphStream)]);
    AddTriangle(vh, start);
  }
}

void ChangeWholeWordAlpha::SetColor(std::vector<UIVertex>& verts, int32_t currentWordIndex, int32_t updateNum) {
  const int32_t first = (currentWordIndex - 1) * kGlyphStream;
  // Index 3 covers vertices 12 to 17. Index 0, which Stop sets for an empty label, and an index
  // past the stream change nothing.
  if (first < 0 || first + kGlyphStream > int32_t(verts.size())) return;
  for (int32_t i = 0; i < kGlyphStream; ++i) SetAlpha(verts[size_t(first + i)], _alphaOffset * float(updateNum));
}

void LeftToRightAlpha::AddVert(VertexHelper& vh, const UIVertex* glyph) {
  WordAlphaEffectBase::AddVert(vh, glyph);
  // Runs after SetColor, so the middle column averages the alpha already set on both edges. These
  // become start + 4 (top) and start + 5 (bottom), which AddTriangle relies on.
  vh.AddVert(Middle(glyph[0], glyph[1]));
  vh.AddVert(Middle(glyph[4], glyph[2]));
}

void LeftToRightAlpha::AddTriangle(VertexHelper& vh, int32_t start) {
  vh.AddTriangle(start, start + 4, start + 2);
  vh.AddTriangle(start + 4, start + 5, start + 2);
  vh.AddTriangle(start + 4, start + 1, start + 5);
  vh.AddTriangle(start + 1, start + 3, start + 5);
}

void LeftToRightAlpha::SetColor(std::vector<UIVertex>& verts, int32_t currentWordIndex, int32_t updateNum) {
  // With 5 steps h is 3: during steps 0 to 2 the previous glyph's right edge goes 0.6, 0.8, 1.0
  // while the current left edge goes 0, 0.2, 0.4. From step 3 on, only the current right edge is
  // set.
  const int32_t h = (2 * _wordUpdateTimes) / 3;
  const int32_t glyphs = int32_t(verts.size()) / kGlyphStream;
  // In the stream the right edge is vertices 1, 2 and 3 of a glyph, the left edge 0, 4 and 5.
  auto edge = [&](int32_t glyph, bool right, float alpha) {
    if (glyph < 0 || glyph >= glyphs) return;
    static constexpr int32_t kRight[3] = {1, 2, 3}, kLeft[3] = {0, 4, 5};
    for (int32_t i : right ? kRight : kLeft) SetAlpha(verts[size_t(glyph * kGlyphStream + i)], alpha);
  };
  if (updateNum < h) {
    edge(currentWordIndex - 2, true, _alphaOffset * float(h + updateNum));
    edge(currentWordIndex - 1, true, 0.0f);
    edge(currentWordIndex - 1, false, _alphaOffset * float(updateNum));
  } else {
    edge(currentWordIndex - 1, true, _alphaOffset * float(updateNum - h));
  }
}

void WordShowEffect::Register() { platform::ComponentRegistry::Register<WordShowEffect>("WordShowEffect"); }

void WordShowEffect::Awake() { Init(); }

void WordShowEffect::Init() {
  _updateNum = 0;
  _currentWordIndex = 1;
  // 0.5 s at 0.1 s a step gives 5 steps of 0.2 alpha. An interval of zero or less gives one step
  // and avoids the division.
  _wordUpdateTimes = UpdateMeshTime > 0.0f ? int32_t(std::ceil(EachEffectTime / UpdateMeshTime)) : 1;
  _wordUpdateTimes = std::max(_wordUpdateTimes, 1);
  _alphaOffset = 1.0f / float(_wordUpdateTimes);
  switch (WordEffectMode) {
    case WordEffect::NULL_:
      _wordAlphaEffect = std::make_unique<NullEffect>(_wordUpdateTimes, _alphaOffset);
      break;
    case WordEffect::WHOLE_WORD:
      _wordAlphaEffect = std::make_unique<ChangeWholeWordAlpha>(_wordUpdateTimes, _alphaOffset);
      break;
    case WordEffect::LEFT_TO_RIGHT:
      _wordAlphaEffect = std::make_unique<LeftToRightAlpha>(_wordUpdateTimes, _alphaOffset);
      break;
    default:
      throw platform::ArgumentError("WordEffectMode out of range.");
  }
  IsRunning_ = WordEffectMode != WordEffect::NULL_;
  _updateWordTime = 0.0f;
  MarkDirty();
}

void WordShowEffect::Run() { Init(); }

void WordShowEffect::Stop() {
  _currentWordIndex = CharacterCount();
  // A full step count sends the next due Update step into its finishing branch, so the listener
  // still fires. IsRunning_ stays true until then.
  _updateNum = _wordUpdateTimes;
}

void WordShowEffect::ChangeEffectMode(WordEffect mode) {
  WordEffectMode = mode;
  Init();
}

void WordShowEffect::ChangeContent(std::string content, float delayTime) {
  Stop();
  pendingContent_ = std::move(content);
  // Negative values mean nothing is pending, so a negative delay is raised to 0 and applied on the
  // next Update.
  pendingDelay_ = std::max(0.0f, delayTime);
}

int32_t WordShowEffect::CharacterCount() const {
  const platform::Text* text = sceneObject().GetComponent<platform::Text>();
  return text != nullptr ? text->characterCount() : 0;
}

void WordShowEffect::MarkDirty() {
  if (platform::Text* text = sceneObject().GetComponent<platform::Text>()) text->SetVerticesDirty();
}

void WordShowEffect::Update() {
  if (pendingDelay_ >= 0.0f) {
    pendingDelay_ -= platform::Time::deltaTime();
    if (pendingDelay_ <= 0.0f) {
      pendingDelay_ = -1.0f;
      if (platform::Text* text = sceneObject().GetComponent<platform::Text>()) text->set_text(pendingContent_);
    }
  }
  if (!IsRunning_) return;
  _updateWordTime += platform::Time::deltaTime();
  if (!(_updateWordTime > UpdateMeshTime)) return;
  // Time beyond the interval is dropped, so a long frame still advances a single step.
  _updateWordTime = 0.0f;
  if (_updateNum == _wordUpdateTimes) {
    if (_currentWordIndex < CharacterCount()) {
      ++_currentWordIndex;
      // The increment below makes this 1, so later glyphs start at step 1; step 0 is drawn only
      // after Init.
      _updateNum = 0;
    } else {
      // Cleared before the callback, so a listener that calls Run leaves the new reveal running.
      IsRunning_ = false;
      if (_onComplete) _onComplete();
      platform::Log::Info("end");
    }
  }
  ++_updateNum;
  MarkDirty();
}

void WordShowEffect::ModifyMesh(VertexHelper& vh) {
  if (!enabled()) return;
  if (const platform::Text* text = sceneObject().GetComponent<platform::Text>(); text != nullptr) {
    // Setting the same text again does not restart the reveal. The check precedes the effect call
    // so that new text is not drawn with the old index.
    if (text->text() != _oldText) {
      _oldText = text->text();
      Init();
    }
  }
  if (_wordAlphaEffect) _wordAlphaEffect->ModifyMesh(vh, _currentWordIndex, _updateNum);
}

void WordShowEffect::Serialize(platform::FieldSet& fields) {
  fields.Field("EachEffectTime", EachEffectTime);
  fields.Field("UpdateMeshTime", UpdateMeshTime);
  fields.Field("WordEffectMode", WordEffectMode);
}

}  // namespace Vantor
