/*
 * Implements visual effects for labels and images: bent and gradient text, a marquee, a title that
 * pops in, a blend flash, and labels filled from a word source. The mesh effects rewrite the
 * vertices of a label, either as quads of four or as a triangle stream of six per glyph. The title
 * works through a hook on each label: Update advances the time and marks the labels dirty, and the
 * hook then calls Layout on the new mesh. The flash keeps its timing in BlendFlash, while the
 * subclasses supply the material it writes to. The word source is shared by all WordText
 * components and has to be set before they awake.
 */
#include "ui/TextEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using platform::Color32;
using platform::UIVertex;
using platform::Vector2;
using platform::Vector3;
using platform::VertexHelper;

namespace {

constexpr float kPi = 3.14159265358979f;

/// Turns `p` about `c` so that the point at `c` lands on the circle at angle `a`, then lifts it by c.y - radius.
Vector3 OnCircle(Vector3 p, Vector3 c, float radius, float a) {
  // Angle pi/2 is the top of the circle, where the turn is zero and the glyph stays upright.
  const float turn = a - kPi / 2.0f;
  const Vector3 q = p - c;
  const float cs = std::cos(turn), sn = std::sin(turn);
  Vector3 out{q.x * cs - q.y * sn + radius * std::cos(a), q.x * sn + q.y * cs + radius * std::sin(a), q.z};
  // Moves the circle so that its top lies at the glyph's own height. At angle pi/2 the y above is
  // the radius, and adding c.y - radius gives c.y again, so a glyph in the middle does not move.
  out.y += c.y - radius;
  return out;
}

// Returns a reference so that SetWordSource can assign to the same object GetWord calls. The local
// static is built at first use, which makes it independent of the order of static initialization.
std::function<std::string(const std::string&)>& WordSource() {
  static std::function<std::string(const std::string&)> source;
  return source;
}

}  // namespace

void BendRound(VertexHelper& vh, float radius, float spaceCoff) {
  // The angle below divides by the radius, so zero has to leave here.
  if (radius == 0.0f || vh.currentVertCount() < 4) return;
  // Only full quads are bent: with 10 vertices the loop handles those from 0 and 4 and leaves the
  // last two as they are.
  for (int32_t q = 0; q + 3 < vh.currentVertCount(); q += 4) {
    UIVertex v[4];
    for (int32_t k = 0; k < 4; ++k) vh.PopulateUIVertex(v[k], q + k);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the glyph.
    const Vector3 c = (v[0].position + v[2].position) * 0.5f;
    // With radius 100, spaceCoff 1 and a centre at x 50, the glyph turns clockwise by 0.5 radians;
    // its centre lands at x 47.9 and about 12.2 lower. A negative radius bends the other way: the
    // same glyph ends about 12.2 higher.
    const float a = kPi / 2.0f - spaceCoff * c.x / radius;
    for (int32_t k = 0; k < 4; ++k) {
      v[k].position = OnCircle(v[k].position, c, radius, a);
      vh.SetUIVertex(v[k], q + k);
    }
  }
}

void TextCircle::Register() { platform::ComponentRegistry::Register<TextCircle>("TextCircle"); }

void TextCircle::ModifyMesh(VertexHelper& vh) {
  if (!sceneObject().activeInHierarchy()) return;
  BendRound(vh, float(radius), spaceCoff);
}

void TextCircle::Serialize(platform::FieldSet& fields) {
  fields.Field("radius", radius);
  fields.Field("spaceCoff", spaceCoff);
}

void TextGradient::Register() { platform::ComponentRegistry::Register<TextGradient>("TextGradient"); }

void TextGradient::ModifyMesh(VertexHelper& vh) {
  vh.GetUIVertexStream(stream_);
  const size_t count = stream_.size();
  size_t first = 0;
  if (useEffect) {
    // The copies go to the end and the originals become the shadow, so the shadow is drawn first.
    stream_.reserve(count * 2);
    // The count was taken before the loop, so only the originals are copied: 12 vertices become
    // 24.
    for (size_t i = 0; i < count; ++i) stream_.push_back(stream_[i]);
    const Color32 shadow = Color32::FromColor(effectColor);
    for (size_t i = 0; i < count; ++i) {
      stream_[i].position += Vector3{effectDistance.x, effectDistance.y, 0.0f};
      // Replaces the whole vertex colour, alpha included, so the shadow's opacity comes from
      // effectColor alone.
      stream_[i].color = shadow;
    }
    // The gradient starts at the copies, which leaves the shadow's single colour untouched.
    first = count;
  }
  // Which corner colour each of a glyph's six stream vertices takes (true: top).
  static constexpr bool kTop[4][6] = {{true, true, false, false, false, true},
                                       {true, false, false, false, true, true},
                                       {true, false, true, true, false, true},
                                       {false, true, false, false, true, false}};
  // The direction can come from serialized data and indexes the table, so a value outside the enum
  // is brought to the nearest row: 7 becomes 3.
  const int32_t direction = std::clamp(int32_t(gradientDirection), 0, 3);
  for (size_t i = first; i < stream_.size(); ++i) {
    // Counting from first keeps the corner index aligned with the glyphs. For Vertical, vertices
    // 0, 4 and 5 of each six take topColor.
    const Color32 c = kTop[direction][(i - first) % 6] ? topColor : bottomColor;
    UIVertex& v = stream_[i];
    // The gradient replaces the label's red, green and blue but multiplies its alpha, so a fading
    // label still fades: 128 and 128 give 16384 / 255 = 64.
    v.color = Color32(c.r, c.g, c.b, uint8_t(int32_t(c.a) * int32_t(v.color.a) / 255));
  }
  vh.AddUIVertexTriangleStream(stream_);
}

void TextGradient::Serialize(platform::FieldSet& fields) {
  fields.Field("gradientDirection", gradientDirection);
  fields.Field("useEffect", useEffect);
  fields.Field("effectColor", effectColor);
  fields.Field("effectDistance", effectDistance);
  // The colours are stored as float colours, so the byte colours pass through these locals. They
  // are copied back only when reading; writing leaves the members unchanged.
  platform::Color top = topColor.ToColor(), bottom = bottomColor.ToColor();
  fields.Field("topColor", top);
  fields.Field("bottomColor", bottom);
  if (fields.reading()) topColor = Color32::FromColor(top), bottomColor = Color32::FromColor(bottom);
}

void TextCarousel::Register() { platform::ComponentRegistry::Register<TextCarousel>("TextCarousel"); }

void TextCarousel::SetText(const std::string& str) {
  platform::Text* one = Txt1.get();
  if (one == nullptr) return;
  auto* rect1 = one->rectTransform();
  // Where the first label stands before any scrolling: a short text after a long one goes back there.
  if (!restKept_ && rect1 != nullptr) {
    // Kept only once, because later calls may find the label in the middle of a scroll.
    restKept_ = true;
    restPosition_ = rect1->anchoredPosition();
  }
  // The text has to be set before the width and the character count are read, as both decide
  // whether it scrolls.
  one->set_text(str);
  const float pw = one->preferredWidth();
  // Either limit is enough. With the default strLen, 14 characters scroll and 13 do not, unless
  // the width exceeds strWidth; -1 turns the width test off.
  isCarousel = one->characterCount() >= strLen || (strWidth != -1.0f && pw > strWidth);
  platform::Text* two = Txt2.get();
  if (!isCarousel) {
    if (rect1 != nullptr) rect1->set_anchoredPosition(restPosition_);
    if (two != nullptr) two->sceneObject().SetActive(false);
    return;
  }
  auto* own = dynamic_cast<platform::RectTransform*>(&transform());
  const float rw = own != nullptr ? own->rect().width : 0.0f;
  // With a text 600 wide in a place 400 wide, x1 is 400. Under a right pivot the text then begins
  // at 400 - 600 = -200, the left edge of a place centred on 0.
  const float x1 = pw - rw / 2.0f;
  if (rect1 != nullptr) rect1->set_anchoredPosition({x1, rect1->anchoredPosition().y});
  // For the same sizes offset is 1400 and target is 800. The second label starts at 1800, and a
  // label is past the left edge well before it reaches -800, so its jump is not seen.
  offset = 2.0f * pw + rw / 2.0f;
  target = pw + rw / 2.0f;
  if (two != nullptr) {
    two->set_text(str);
    two->sceneObject().SetActive(true);
    if (auto* rect2 = two->rectTransform()) rect2->set_anchoredPosition({x1 + offset, rect2->anchoredPosition().y});
  }
}

// Scrolling needs both labels and their rects. If one is missing, neither moves.
void TextCarousel::Update() {
  if (!isCarousel) return;
  platform::Text* one = Txt1.get();
  platform::Text* two = Txt2.get();
  if (one == nullptr || two == nullptr) return;
  platform::RectTransform* rects[2] = {one->rectTransform(), two->rectTransform()};
  if (rects[0] == nullptr || rects[1] == nullptr) return;
  const float step = speed * platform::Time::deltaTime();
  Vector2 p[2] = {rects[0]->anchoredPosition(), rects[1]->anchoredPosition()};
  // Both move before either jumps, so a label that went past lands exactly one offset behind the other.
  for (Vector2& q : p) q.x -= step;
  // Continuing with offset 1400 and target 800: labels at -805 and 595 become 1995 and 595.
  // Measuring from the other label keeps the gap exact, however far a long frame overshoots.
  for (int i = 0; i < 2; ++i)
    if (p[i].x < -target) p[i].x = p[1 - i].x + offset;
  rects[0]->set_anchoredPosition(p[0]);
  rects[1]->set_anchoredPosition(p[1]);
}

void TextCarousel::Serialize(platform::FieldSet& fields) {
  fields.Field("Txt1", Txt1);
  fields.Field("Txt2", Txt2);
  fields.Field("strLen", strLen);
  fields.Field("strWidth", strWidth);
  fields.Field("speed", speed);
}

void TextMeshTitle::Register() { platform::ComponentRegistry::Register<TextMeshTitle>("TextMeshTitle"); }

float TextMeshTitle::CharacterScale(float t, int32_t index) {
  // Each character starts 0.033 seconds after the one before it, so index 3 waits 0.099 seconds.
  // Until then it is drawn at a hundredth of its size.
  const float delay = 0.033f * float(index);
  if (t < delay) return 0.01f;
  const float u = t - delay;
  if (u >= 0.363f) return 1.0f;
  // Grows from 1 to 2.5 within 0.099 seconds and holds there until 0.132. The next two phases
  // shrink to 0.8 at 0.297 and settle at 1 by 0.363, each starting at the value where the previous
  // one ended.
  if (u <= 0.132f) return 1.0f + std::min(1.5f * u / 0.099f, 1.5f);
  if (u <= 0.297f) return 2.5f - 1.7f * platform::Mathf::Clamp01((u - 0.132f) / 0.165f);
  return std::min(1.0f, 0.8f + 0.2f * platform::Mathf::Clamp01((u - 0.297f) / 0.066f));
}

void TextMeshTitle::Start() {
  for (const auto& ref : textMeshProUGUIs) {
    platform::Text* label = ref.get();
    if (label == nullptr) continue;
    label->set_alwaysMesh(true);
    auto* hook = label->sceneObject().GetComponent<TextMeshTitleHook>();
    // An existing hook is reused, so a label does not get a second one that would apply the layout
    // twice.
    if (hook == nullptr) hook = label->sceneObject().AddComponent<TextMeshTitleHook>();
    hook->title = platform::Ref<TextMeshTitle>(this);
    label->SetVerticesDirty();
  }
}

void TextMeshTitle::SetText(const std::string& text, TitleStyle style) {
  currentStyle = style;
  for (const auto& ref : textMeshProUGUIs)
    if (platform::Text* label = ref.get()) label->set_text(text);
  if (style == TitleStyle::ScaleAnimate) {
    int32_t length = 0;
    if (!textMeshProUGUIs.empty() && textMeshProUGUIs.front().get() != nullptr)
      length = textMeshProUGUIs.front()->characterCount();
    // A character needs 0.363 seconds, which is 11 steps of 0.033. For 5 characters the last one
    // finishes at 0.132 + 0.363 = 0.495, and maxTime is 0.528, one step later. The length comes
    // from the first label and is 0 without one.
    maxTime = float(length + 11) * 0.033f;
    // The elapsed time is kept: a second pop-in while the title lives finds it already over.
    animate = true;
  }
}

// Changes no vertices itself; the scale for the current time is applied when the hook runs on the
// rebuilt mesh.
void TextMeshTitle::Step() {
  for (const auto& ref : textMeshProUGUIs)
    if (platform::Text* label = ref.get()) label->SetVerticesDirty();
}

void TextMeshTitle::Update() {
  if (currentStyle == TitleStyle::None || !animate) return;
  Step();
  currentTime += platform::Time::deltaTime();
  // Past maxTime the scale of the characters counted in SetText is 1, so the last rebuild shows
  // them at full size whether or not animate is still set.
  if (currentTime > maxTime) {
    Step();
    animate = false;
  }
}

void TextMeshTitle::Layout(VertexHelper& vh) const {
  if (circelRadius > 0.0f) BendRound(vh, circelRadius, 1.0f);
  if (!animate) return;
  // The index counts quads, not characters of the string, and sets each quad's delay. Scaling
  // about the quad's centre keeps its place on the ring.
  for (int32_t q = 0, index = 0; q + 3 < vh.currentVertCount(); q += 4, ++index) {
    UIVertex v[4];
    for (int32_t k = 0; k < 4; ++k) vh.PopulateUIVertex(v[k], q + k);
    const Vector3 c = (v[0].position + v[2].position) * 0.5f;
    const float s = CharacterScale(currentTime, index);
    for (int32_t k = 0; k < 4; ++k) {
      v[k].position = c + (v[k].position - c) * s;
      vh.SetUIVertex(v[k], q + k);
    }
  }
}

void TextMeshTitleHook::ModifyMesh(VertexHelper& vh) {
  // The title may be gone before its label; the mesh then stays as the label built it.
  if (TextMeshTitle* owner = title.get()) owner->Layout(vh);
}

void TextMeshTitle::Serialize(platform::FieldSet& fields) {
  fields.Field("circelRadius", circelRadius);
  fields.Field("currentStyle", currentStyle);
  fields.Field("textMeshProUGUIs", textMeshProUGUIs);
}

void BlendFlash::Start() {
  // Apply writes to the material, so it has to be made first. The first value is set even when
  // nothing plays, so the target starts at StartBlend.
  MakeMaterial();
  Apply(StartBlend);
  started_ = true;
  if (PlayAuto && enabled()) Play(nullptr);
}

void BlendFlash::OnEnable() {
  // Before Start has run there is no material yet, so the first automatic run is left to Start.
  // Later enables restart the flash and drop a callback still waiting.
  if (started_ && PlayAuto) Play(nullptr);
}

void BlendFlash::Play(std::function<void()> action) {
  afterPlayFunc_ = std::move(action);
  runTime = 0.0f;
  state = true;
}

float BlendFlash::BlendAt(float t) const {
  // Avoids dividing by zero below; written in this form, the test also catches NaN.
  if (!(BlendTime > 0.0f)) return EndBlend;
  // With the default values, 0.1 seconds gives 0.5 on the way up and 0.3 seconds gives 0.5 on the
  // way back. The max and min hold the value at the end of a run when a frame overshoots.
  if (Reverse && t > BlendTime) return std::max(StartBlend, 1.0f - (t - BlendTime) * (EndBlend - StartBlend) / BlendTime);
  return std::min(EndBlend, t * (EndBlend - StartBlend) / BlendTime);
}

void BlendFlash::Update() {
  if (!state) return;
  runTime += platform::Time::deltaTime();
  Apply(BlendAt(runTime));
  // A run with Reverse takes twice BlendTime, 0.4 seconds by default. The last value has already
  // been applied when the callback runs.
  if (runTime >= (Reverse ? 2.0f * BlendTime : BlendTime)) {
    state = false;
    // The action is moved out and the state cleared before the call, so the action may call Play
    // again without its new callback being wiped afterwards.
    auto action = std::move(afterPlayFunc_);
    afterPlayFunc_ = nullptr;
    if (action) action();
  }
}

void BlendFlash::Serialize(platform::FieldSet& fields) {
  fields.Field("StartBlend", StartBlend);
  fields.Field("EndBlend", EndBlend);
  fields.Field("BlendTime", BlendTime);
  fields.Field("Reverse", Reverse);
  fields.Field("PlayAuto", PlayAuto);
}

void SpriteRenderColor::Register() { platform::ComponentRegistry::Register<SpriteRenderColor>("SpriteRenderColor"); }

void SpriteRenderColor::MakeMaterial() {
  // A renderer that is already set is kept; the search below the object is only the fallback.
  if (target.get() == nullptr) target = platform::Ref<platform::SpriteRenderer>(
      sceneObject().GetComponentInChildren<platform::SpriteRenderer>(true));
  if (platform::SpriteRenderer* renderer = target.get()) renderer->material() = platform::Material(kShader);
}

void SpriteRenderColor::Apply(float blend) {
  if (platform::SpriteRenderer* renderer = target.get()) renderer->material().SetFloat(kBlend, blend);
}

void UIImageColor::Register() { platform::ComponentRegistry::Register<UIImageColor>("UIImageColor"); }

void UIImageColor::MakeMaterial() {
  // The component keeps a share of the material it hands to the image, so that Apply can go on
  // writing the blend value to it.
  material_ = std::make_shared<platform::Material>(kShader);
  if (auto* image = sceneObject().GetComponent<platform::Image>()) image->set_material(material_);
}

void UIImageColor::Apply(float blend) {
  if (material_) material_->SetFloat(kBlend, blend);
}

void WordText::Register() { platform::ComponentRegistry::Register<WordText>("WordText"); }

// Replaces the source for later lookups. Labels that are already filled keep their words, since
// Awake is the only place here that sets them.
void WordText::SetWordSource(std::function<std::string(const std::string&)> source) {
  WordSource() = std::move(source);
}

std::string WordText::GetWord(const std::string& id) { return WordSource() ? WordSource()(id) : std::string(); }

void WordText::Awake() {
  for (WordObj& entry : wordList) {
    platform::Text* label = entry.text.get();
    // Nothing is looked up for a missing label. An entry without a label or a word is logged and
    // skipped, its label keeps its text, and the entries after it are still filled.
    const std::string word = label != nullptr ? GetWord(entry.wordID) : std::string();
    if (label == nullptr || word.empty()) {
      platform::Log::Warning("参数错误:" + entry.wordID);
      continue;
    }
    label->set_text(word);
  }
}

}  // namespace Vantor
