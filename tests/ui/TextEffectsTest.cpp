#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/TextEffects.h"
#include "ui/WordShowEffect.h"

namespace Vantor {
namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Text;
using platform::UIVertex;
using platform::Vector2;
using platform::Vector3;
using platform::VertexHelper;

class TextEffectsTest : public platform::SceneTest {
 protected:
  Text* MakeText(const std::string& text, Vector2 size = {400, 40}) {
    SceneObject* object = SceneObject::CreateWithRect("Label");
    auto* rect = dynamic_cast<RectTransform*>(&object->transform());
    rect->set_sizeDelta(size);
    Text* label = object->AddComponent<Text>();
    label->set_fontSize(20);
    label->set_horizontalOverflow(platform::HorizontalWrapMode::Overflow);
    label->set_text(text);
    return label;
  }
  /// The mesh as it is drawn now.
  static const VertexHelper& Mesh(Text* label) {
    label->quads(1.0f);
    return *label->mesh();
  }
  /// Alpha of every drawn vertex.
  static std::vector<int> Alphas(Text* label) {
    std::vector<int> out;
    for (const UIVertex& v : Mesh(label).vertices()) out.push_back(v.color.a);
    return out;
  }
};

// A square glyph quad at (x0..x1, y0..y1) as the text lays it out: UL, UR, LR, LL.
VertexHelper Quads(const std::vector<std::array<float, 4>>& boxes) {
  VertexHelper vh;
  for (const auto& b : boxes) {
    UIVertex q[4];
    q[0].position = {b[0], b[3], 0};
    q[1].position = {b[1], b[3], 0};
    q[2].position = {b[1], b[2], 0};
    q[3].position = {b[0], b[2], 0};
    vh.AddUIVertexQuad(q);
  }
  return vh;
}

TEST_F(TextEffectsTest, TextMeshIsAStreamOfSixVerticesAGlyphWithoutBlanks) {
  Text* label = MakeText("ab c");
  label->sceneObject().AddComponent<TextCircle>()->radius = 0;  // a modifier that changes nothing
  const VertexHelper& mesh = Mesh(label);
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 18u);  // three glyphs, the blank has none
  // Upper-left, upper-right, lower-right, lower-right, lower-left, upper-left.
  const UIVertex* g = &stream[0];
  EXPECT_EQ(g[0].position.x, g[5].position.x);
  EXPECT_EQ(g[0].position.y, g[5].position.y);
  EXPECT_GT(g[1].position.x, g[0].position.x);
  EXPECT_EQ(g[1].position.y, g[0].position.y);
  EXPECT_EQ(g[2].position.x, g[1].position.x);
  EXPECT_LT(g[2].position.y, g[1].position.y);
  EXPECT_EQ(g[3].position.x, g[2].position.x);
  EXPECT_EQ(g[4].position.x, g[0].position.x);
  EXPECT_EQ(g[4].position.y, g[2].position.y);
  EXPECT_EQ(label->characterCount(), 4);
}

TEST_F(TextEffectsTest, WholeGlyphAlphaRisesByAFifthEveryTenthOfASecond) {
  Text* label = MakeText("ab");
  auto* effect = label->sceneObject().AddComponent<WordShowEffect>();
  Step(0.01f);
  EXPECT_EQ(effect->wordUpdateTimes(), 5);
  // One glyph shown (four vertices), at alpha 0.
  EXPECT_EQ(Alphas(label), (std::vector<int>{0, 0, 0, 0}));
  // Frames of 0.11 s: one step each. 0.2 -> 51, 0.4 -> 102, 0.6 -> 153, 0.8 -> 204, 1.0 -> 255.
  const int expected[] = {51, 102, 153, 204, 255};
  for (int a : expected) {
    Step(0.11f);
    EXPECT_EQ(Alphas(label), (std::vector<int>{a, a, a, a}));
  }
  // The next step starts glyph 2; glyph 1 keeps the mesh's own alpha.
  Step(0.11f);
  EXPECT_EQ(Alphas(label), (std::vector<int>{255, 255, 255, 255, 51, 51, 51, 51}));
  // A step shorter than the interval does nothing.
  Step(0.05f);
  EXPECT_EQ(effect->updateNum(), 1);
}

TEST_F(TextEffectsTest, MoreCharactersThanGlyphsWaitOutTheirStepsBeforeCompleting) {
  Text* label = MakeText("a  ");  // three characters, one glyph
  auto* effect = label->sceneObject().AddComponent<WordShowEffect>();
  int completed = 0;
  effect->AddCompleteListener([&] { ++completed; });
  Step(0.01f);
  Mesh(label);  // the first draw: the modifier sees the text
  // Glyph 1: five steps; then the blanks: 2 x (1 + 4) steps; the ending step after updateNum 5 of index 3.
  int steps = 0;
  while (completed == 0 && steps < 100) {
    Step(0.11f);
    ++steps;
    EXPECT_EQ(Mesh(label).currentVertCount(), 4);
  }
  EXPECT_EQ(steps, 5 + 5 + 5 + 1);
  EXPECT_FALSE(effect->IsRunning());
}

TEST_F(TextEffectsTest, NullModeNeverRunsAndShowsTheWholeText) {
  Text* label = MakeText("abc");
  auto* effect = label->sceneObject().AddComponent<WordShowEffect>();
  effect->ChangeEffectMode(WordEffect::NULL_);
  Step(0.11f);
  EXPECT_FALSE(effect->IsRunning());
  EXPECT_EQ(Mesh(label).currentVertCount(), 12);
  EXPECT_EQ(Mesh(label).currentIndexCount(), 18);
}

TEST_F(TextEffectsTest, LeftToRightSplitsEachGlyphAndFadesFromTheLeftEdge) {
  Text* label = MakeText("ab");
  auto* effect = label->sceneObject().AddComponent<WordShowEffect>();
  Mesh(label);
  effect->ChangeEffectMode(WordEffect::LEFT_TO_RIGHT);
  // h = (2 x 5) / 3 = 3. After two steps (updateNum 2 < h): left edge 0.4 (102), right edge 0.
  Step(0.11f, 2);
  const VertexHelper& mesh = Mesh(label);
  ASSERT_EQ(mesh.currentVertCount(), 6);
  EXPECT_EQ(mesh.currentIndexCount(), 12);
  // Upper-left, upper-right, lower-left, lower-right, upper-middle, lower-middle.
  const auto& v = mesh.vertices();
  EXPECT_EQ(v[0].color.a, 102);
  EXPECT_EQ(v[2].color.a, 102);
  EXPECT_EQ(v[1].color.a, 0);
  EXPECT_EQ(v[3].color.a, 0);
  EXPECT_EQ(v[4].color.a, 51);  // the average of 102 and 0
  EXPECT_FLOAT_EQ(v[4].position.x, (v[0].position.x + v[1].position.x) / 2);
  // updateNum 4 >= h: the right edge takes 0.2 x (4 - 3) = 51, the left edge the mesh's own.
  Step(0.11f, 2);
  EXPECT_EQ(Mesh(label).vertices()[1].color.a, 51);
  EXPECT_EQ(Mesh(label).vertices()[0].color.a, 255);
}

TEST_F(TextEffectsTest, StopJumpsToTheEndAndATextChangeRestarts) {
  Text* label = MakeText("abcd");
  auto* effect = label->sceneObject().AddComponent<WordShowEffect>();
  Mesh(label);
  Step(0.11f);
  effect->Stop();
  Step(0.11f);
  EXPECT_FALSE(effect->IsRunning());
  EXPECT_EQ(Mesh(label).currentVertCount(), 16);
  label->set_text("xy");
  Mesh(label);
  EXPECT_TRUE(effect->IsRunning());
  EXPECT_EQ(effect->currentWordIndex(), 1);
}

TEST_F(TextEffectsTest, CircleBendsQuadsAndRadiusZeroLeavesThem) {
  VertexHelper flat = Quads({{-1, 1, 0, 2}});
  VertexHelper bent = flat;
  BendRound(bent, 0.0f, 1.0f);
  EXPECT_EQ(bent.vertices()[0].position.x, -1.0f);
  // A glyph centred at x = 0 sits on the top of the circle: (-1, 2) - c = (-1, 1), plus (0, 10), lifted by
  // c.y - radius = -9: back at (-1, 2).
  BendRound(bent, 10.0f, 1.0f);
  EXPECT_NEAR(bent.vertices()[0].position.x, -1.0f, 1e-5f);
  EXPECT_NEAR(bent.vertices()[0].position.y, 1.0f + 10.0f - 9.0f, 1e-5f);
  // Centre at x = 10 with radius 10: a = pi/2 - 1; the centre lands at (10 cos a, 10 sin a - 9).
  VertexHelper right = Quads({{9, 11, 0, 2}});
  BendRound(right, 10.0f, 1.0f);
  const float a = 3.14159265f / 2 - 1.0f;
  const Vector3 c = (right.vertices()[0].position + right.vertices()[2].position) * 0.5f;
  EXPECT_NEAR(c.x, 10 * std::cos(a), 1e-4f);
  EXPECT_NEAR(c.y, 10 * std::sin(a) + 1 - 10, 1e-4f);
  // Fewer than four vertices: unchanged.
  VertexHelper few;
  UIVertex v;
  v.position = {5, 5, 0};
  few.AddVert(v);
  BendRound(few, 10.0f, 1.0f);
  EXPECT_EQ(few.vertices()[0].position.x, 5.0f);
}

TEST_F(TextEffectsTest, GradientTableAndTheShadowUnderTheText) {
  Text* label = MakeText("a");
  auto* gradient = label->sceneObject().AddComponent<TextGradient>();
  gradient->topColor = {255, 0, 0, 255};
  gradient->bottomColor = {0, 0, 255, 128};
  struct Case {
    GradientDirection direction;
    const char* tops;  // 't' for top colour at stream positions 0..5
  } cases[] = {{GradientDirection::Horizontal, "ttbbbt"},
               {GradientDirection::Vertical, "tbbbtt"},
               {GradientDirection::LeftUpToRightDown, "tbttbt"},
               {GradientDirection::LeftDownToRightUp, "btbbtb"}};
  for (const Case& c : cases) {
    gradient->gradientDirection = c.direction;
    label->SetVerticesDirty();
    std::vector<UIVertex> stream;
    Mesh(label).GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      const bool top = c.tops[i] == 't';
      EXPECT_EQ(stream[size_t(i)].color.r, top ? 255 : 0) << int(c.direction) << " " << i;
      EXPECT_EQ(stream[size_t(i)].color.a, top ? 255 : 128);
    }
  }
  gradient->useEffect = true;
  label->SetVerticesDirty();
  std::vector<UIVertex> stream;
  Mesh(label).GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 12u);
  // The first six are the shadow: moved by (1, -1), (0, 0, 0, 0.5) -> alpha 128, drawn first.
  EXPECT_EQ(stream[0].color.a, 128);
  EXPECT_EQ(stream[0].color.r, 0);
  EXPECT_FLOAT_EQ(stream[0].position.x, stream[6].position.x + 1.0f);
  EXPECT_FLOAT_EQ(stream[0].position.y, stream[6].position.y - 1.0f);
}

TEST_F(TextEffectsTest, CarouselScrollsOnlyLongTexts) {
  SceneObject* root = SceneObject::CreateWithRect("Carousel");
  dynamic_cast<RectTransform*>(&root->transform())->set_sizeDelta({200, 40});
  auto* carousel = root->AddComponent<TextCarousel>();
  Text* one = MakeText("");
  Text* two = MakeText("");
  carousel->Txt1 = platform::Ref<Text>(one);
  carousel->Txt2 = platform::Ref<Text>(two);
  carousel->SetText("1234567890123");  // 13 characters, strLen 14
  EXPECT_FALSE(carousel->isCarousel);
  EXPECT_FALSE(two->sceneObject().activeSelf());
  const float x = one->rectTransform()->anchoredPosition().x;
  Step(0.1f);
  EXPECT_EQ(one->rectTransform()->anchoredPosition().x, x);

  carousel->SetText("12345678901234");
  ASSERT_TRUE(carousel->isCarousel);
  const float pw = one->preferredWidth();
  EXPECT_FLOAT_EQ(one->rectTransform()->anchoredPosition().x, pw - 100);
  EXPECT_FLOAT_EQ(two->rectTransform()->anchoredPosition().x, pw - 100 + 2 * pw + 100);
  Step(0.1f);  // 500 x 0.1 = 50 to the left
  EXPECT_NEAR(one->rectTransform()->anchoredPosition().x, pw - 150, 1e-3f);
}

// A 200-wide carousel whose first label rests at x 100. The long text's width pw is the font's; with the
// speed set so that one 0.5 s frame moves 2pw + 1, the first label passes -(pw + 100) on the first frame.
TEST_F(TextEffectsTest, CarouselLongThenShortFrameByFrame) {
  SceneObject* root = SceneObject::CreateWithRect("Carousel");
  dynamic_cast<RectTransform*>(&root->transform())->set_sizeDelta({200, 40});
  auto* carousel = root->AddComponent<TextCarousel>();
  Text* one = MakeText("");
  Text* two = MakeText("");
  one->rectTransform()->set_anchoredPosition({100, 5});
  carousel->Txt1 = platform::Ref<Text>(one);
  carousel->Txt2 = platform::Ref<Text>(two);
  auto x1 = [&] { return one->rectTransform()->anchoredPosition().x; };
  auto x2 = [&] { return two->rectTransform()->anchoredPosition().x; };

  carousel->SetText("a tip long enough to scroll");
  ASSERT_TRUE(carousel->isCarousel);
  const float pw = one->preferredWidth();
  ASSERT_GT(pw, 100.0f);
  carousel->speed = (2.0f * pw + 1.0f) / 0.5f;
  // First label at pw - 100, the second one offset 2pw + 100 behind it, at 3pw.
  EXPECT_NEAR(x1(), pw - 100.0f, 1e-3f);
  EXPECT_NEAR(x2(), 3.0f * pw, 1e-3f);
  EXPECT_EQ(two->text(), "a tip long enough to scroll");
  Step(0.5f);
  // Both move 2pw + 1: the second stands at pw - 1; the first reached -pw - 101, past -(pw + 100), and
  // lands one offset behind the second: pw - 1 + 2pw + 100.
  EXPECT_NEAR(x2(), pw - 1.0f, 1e-2f);
  EXPECT_NEAR(x1(), 3.0f * pw + 99.0f, 1e-2f);
  Step(0.5f);
  // The first at pw + 98, the second at -pw - 2: not yet past -(pw + 100).
  EXPECT_NEAR(x1(), pw + 98.0f, 1e-2f);
  EXPECT_NEAR(x2(), -pw - 2.0f, 1e-2f);
  Step(0.5f);
  // The first at -pw + 97; the second reached -3pw - 3 and lands behind it: -pw + 97 + 2pw + 100.
  EXPECT_NEAR(x1(), -pw + 97.0f, 1e-2f);
  EXPECT_NEAR(x2(), pw + 197.0f, 1e-2f);

  // A short text: the first label back where it stood, the copy hidden, nothing moves.
  carousel->SetText("short");
  EXPECT_FALSE(carousel->isCarousel);
  EXPECT_EQ(one->rectTransform()->anchoredPosition(), (Vector2{100, 5}));
  EXPECT_FALSE(two->sceneObject().activeSelf());
  Step(0.5f);
  EXPECT_EQ(x1(), 100.0f);
}

TEST_F(TextEffectsTest, TitleScaleCurveAtChosenTimes) {
  struct Case {
    float t;
    int index;
    float scale;
  } cases[] = {
      {0.0f, 1, 0.01f},                   // before its turn (0.033)
      {0.0f, 0, 1.0f},                    // u = 0: 1 + 0
      {0.0495f, 0, 1.75f},                // 1 + 1.5 x 0.0495 / 0.099
      {0.132f, 0, 2.5f},                  // capped at 1.5
      {0.2145f, 0, 1.65f},                // 2.5 - 1.7 x 0.5
      {0.297f, 0, 0.8f},                  // 2.5 - 1.7
      {0.33f, 0, 0.9f},                   // 0.8 + 0.2 x 0.5
      {0.363f, 0, 1.0f},                  // done
      {0.033f + 0.0495f, 1, 1.75f},       // the second character a beat later
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TextMeshTitle::CharacterScale(c.t, c.index), c.scale, 1e-4f) << c.t << " " << c.index;
}

TEST_F(TextEffectsTest, TitlePopsInOnlyOnceWhileItLives) {
  Text* label = MakeText("");
  SceneObject* root = SceneObject::Create("Title");
  auto* title = root->AddComponent<TextMeshTitle>();
  title->textMeshProUGUIs.emplace_back(label);
  Step(0.01f);
  title->SetText("ab", TitleStyle::ScaleAnimate);
  EXPECT_NEAR(title->maxTime, 13 * 0.033f, 1e-6f);
  EXPECT_TRUE(title->animate);
  Step(0.2f, 3);  // past 0.429
  EXPECT_FALSE(title->animate);
  title->SetText("ab", TitleStyle::ScaleAnimate);
  Step(0.01f);
  // The elapsed time was kept: one step and the animation is over.
  EXPECT_FALSE(title->animate);
  EXPECT_GT(title->currentTime, title->maxTime);
}

TEST_F(TextEffectsTest, BlendFlashRunsUpAndBackThenCallsOnce) {
  SceneObject* object = SceneObject::Create("Flash");
  auto* flash = object->AddComponent<SpriteRenderColor>();
  flash->PlayAuto = false;
  // With Reverse: up to 1 over 0.2 s, back over the next 0.2 s.
  EXPECT_FLOAT_EQ(flash->BlendAt(0.1f), 0.5f);
  EXPECT_FLOAT_EQ(flash->BlendAt(0.3f), 0.5f);
  EXPECT_FLOAT_EQ(flash->BlendAt(0.5f), 0.0f);
  int calls = 0;
  Step(0.01f);
  flash->Play([&] { ++calls; });
  Step(0.1f, 5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(flash->state);
}

TEST_F(TextEffectsTest, WordTextLogsAMissingLabelOrWord) {
  WordText::SetWordSource([](const std::string& id) { return id == "w1" ? std::string("Hello") : std::string(); });
  SceneObject* object = SceneObject::Create("Words");
  Text* label = MakeText("");
  auto* words = object->AddComponent<WordText>();
  (void)words;
  // Entries set before creation: build a second object with its list ready.
  SceneObject* second = SceneObject::Create("Words2");
  second->SetActive(false);
  auto* ready = second->AddComponent<WordText>();
  ready->wordList.push_back({platform::Ref<Text>(label), "w1"});
  ready->wordList.push_back({platform::Ref<Text>(label), "w2"});
  second->SetActive(true);
  EXPECT_EQ(label->text(), "Hello");
  EXPECT_TRUE(log_.Contains("参数错误:w2"));
  WordText::SetWordSource(nullptr);
}

}  // namespace
}  // namespace Vantor
