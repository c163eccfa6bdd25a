#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "InterfaceTestSupport.h"
#include "platform/presenter/SoftwareCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexHelper.h"
#include "platform/video/VideoClip.h"

namespace Vantor::platform {
namespace {

using Pixel = SoftwareCanvas::Pixel;

// A 100 x 100 screen filled by a red world sprite (one unit at 100 pixels a unit), and an overlay canvas with
// a blue 40 x 40 image in the middle, drawn on a software canvas as the window would draw them.
class InterfaceDrawTest : public InterfaceTest {
 protected:
  InterfaceDrawTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("vantor_ui_draw_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
    WritePng("red", 255, 0, 0);
    WritePng("blue", 0, 0, 255);
    Screen::SetSize(100, 100);

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->transform().set_position({0, 0, -10});
    eye->AddComponent<Camera>()->set_orthographicSize(0.5f);
    red_ = Sprite::Create(Texture::Create("red", 4, 4), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f, "red");
    blue_ = Sprite::Create(Texture::Create("blue", 4, 4), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f, "blue");
    auto* world = SceneObject::Create("Board")->AddComponent<SpriteRenderer>();
    world->set_sprite(red_.get());
    world->set_sortingOrder(30000);  // no order in the world reaches above an overlay

    canvas_ = MakeCanvas("Canvas");
    image_ = MakeRect("Panel", *canvas_, {50, 50}, {40, 40})->sceneObject().AddComponent<Image>();
    image_->set_sprite(blue_.get());
  }
  ~InterfaceDrawTest() override { std::filesystem::remove_all(folder_); }

  void WritePng(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), (folder_ / (name + ".png")).c_str()), 0);
  }

  // The frame as the presenter gets it: the world's draw list with the canvases added.
  std::unique_ptr<SoftwareCanvas> Draw() {
    Step();
    DrawList list;
    BuildDrawList(list);
    auto screen = std::make_unique<SoftwareCanvas>(100, 100, folder_.string());
    screen->Draw(list);
    return screen;
  }

  std::filesystem::path folder_;
  std::unique_ptr<Sprite> red_, blue_;
  Canvas* canvas_ = nullptr;
  Image* image_ = nullptr;
};

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST_F(InterfaceDrawTest, AnImageIsDrawnOverTheWorld) {
  auto screen = Draw();
  ASSERT_TRUE(screen->ok());
  EXPECT_EQ(screen->ReadPixel(50, 50), kBlue);
  EXPECT_EQ(screen->ReadPixel(31, 31), kBlue);
  EXPECT_EQ(screen->ReadPixel(10, 10), kRed);
  EXPECT_EQ(screen->ReadPixel(75, 50), kRed);
}

TEST_F(InterfaceDrawTest, AHalfRadialFillShowsTheLeftHalf) {
  image_->set_type(ImageType::Filled);
  image_->set_fillMethod(FillMethod::Radial360);
  image_->set_fillOrigin(static_cast<int32_t>(Origin360::Bottom));
  image_->set_fillAmount(0.5f);
  auto screen = Draw();
  EXPECT_EQ(screen->ReadPixel(40, 60), kBlue);
  EXPECT_EQ(screen->ReadPixel(40, 40), kBlue);
  EXPECT_EQ(screen->ReadPixel(60, 60), kRed);
  EXPECT_EQ(screen->ReadPixel(60, 40), kRed);
}

// A video frame has no art to load: the raw image shows the colour its player filled the frame with, times
// its own colour, and the next frame's colour as soon as it is drawn.
TEST_F(InterfaceDrawTest, AVideoFrameShowsItsColourOnARawImage) {
  auto* raw = MakeRect("Screen", *canvas_, {50, 50}, {20, 20})->sceneObject().AddComponent<RawImage>();
  auto frame = std::make_shared<VideoTexture>("intro", 4, 2);
  raw->set_texture(frame);
  EXPECT_EQ(raw->contentColor(), Color::white()) << "before the first frame";
  frame->Fill({0, 200, 0, 255}, 0);
  EXPECT_EQ(Draw()->ReadPixel(50, 50), (Pixel{0, 200, 0, 255}));
  frame->Fill({200, 100, 0, 255}, 1);
  raw->set_color({0.5f, 1.0f, 1.0f, 1.0f});
  EXPECT_EQ(Draw()->ReadPixel(50, 50), (Pixel{100, 100, 0, 255}));
  EXPECT_EQ(Draw()->ReadPixel(35, 50), kBlue) << "only the image's own rectangle";
}

TEST_F(InterfaceDrawTest, AFadedGroupShowsTheWorld) {
  canvas_->sceneObject().AddComponent<CanvasGroup>()->set_alpha(0.0f);
  EXPECT_EQ(Draw()->ReadPixel(50, 50), kRed);
}

TEST_F(InterfaceDrawTest, TextIsDrawnInItsColour) {
  image_->set_enabled(false);
  Text* text = MakeRect("Label", *canvas_, {50, 50}, {100, 40})->sceneObject().AddComponent<Text>();
  text->set_fontSize(32);
  text->set_text("HHH");
  text->set_color(Color(0, 1, 0, 1));
  text->set_alignment(TextAnchor::MiddleCenter);
  auto screen = Draw();
  int green = 0;
  for (int y = 30; y < 70; ++y)
    for (int x = 0; x < 100; ++x)
      if (Pixel p = screen->ReadPixel(x, y); p.g > 200 && p.r < 60) ++green;
  EXPECT_GT(green, 100);                      // three H strokes of a 32-pixel font: several hundred pixels
  EXPECT_EQ(screen->ReadPixel(2, 50), kRed);  // beyond the text
}

/// Paints every vertex of the mesh one colour.
class PaintVertices : public MeshModifier {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    for (int32_t i = 0; i < vh.currentVertCount(); ++i) {
      UIVertex v;
      vh.PopulateUIVertex(v, i);
      v.color = paint;
      vh.SetUIVertex(v, i);
    }
  }
  Color32 paint{255, 255, 255, 255};
};

TEST_F(InterfaceDrawTest, AModifiedTextIsDrawnAsGlyphsInTheirVertexColours) {
  image_->set_enabled(false);
  Text* text = MakeRect("Label", *canvas_, {50, 50}, {100, 40})->sceneObject().AddComponent<Text>();
  text->set_fontSize(32);
  text->set_text("HHH");
  text->set_alignment(TextAnchor::MiddleCenter);
  auto* paint = text->sceneObject().AddComponent<PaintVertices>();
  paint->paint = {0, 255, 0, 255};  // white text, green vertices
  auto count = [](const SoftwareCanvas& screen) {
    int green = 0;
    for (int y = 30; y < 70; ++y)
      for (int x = 0; x < 100; ++x)
        if (Pixel p = screen.ReadPixel(x, y); p.g > 200 && p.r < 60) ++green;
    return green;
  };
  EXPECT_GT(count(*Draw()), 100);
  // Transparent vertices: the glyphs vanish and the world shows.
  paint->paint = {0, 255, 0, 0};
  text->SetVerticesDirty();
  auto screen = Draw();
  EXPECT_EQ(count(*screen), 0);
  EXPECT_EQ(screen->ReadPixel(50, 50), kRed);
}

TEST_F(InterfaceDrawTest, AnImageWithTheGrayShaderIsDrawnInGrey) {
  image_->set_material(std::make_shared<Material>(Graphic::kGrayShader));
  // Pure blue has luminance 0.114: 29 of 255, the same on all three channels.
  EXPECT_EQ(Draw()->ReadPixel(50, 50), (Pixel{29, 29, 29, 255}));
  image_->set_material(std::make_shared<Material>("UI/Default"));
  EXPECT_EQ(Draw()->ReadPixel(50, 50), kBlue);
}

// The panel (screen 30..70 both ways) becomes a mask. A green 20 x 20 child placed at (40, 20) from the
// panel's lower-left corner covers screen x 60..80, y 40..60: only its left half, x 60..70, is inside.
class RectMaskTest : public InterfaceDrawTest {
 protected:
  RectMaskTest() {
    WritePng("green", 0, 255, 0);
    green_ = Sprite::Create(Texture::Create("green", 4, 4), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f, "green");
    image_->sceneObject().AddComponent<RectMask>();
    child_ = MakeRect("Child", *image_, {40, 20}, {20, 20});
    child_->sceneObject().AddComponent<Image>()->set_sprite(green_.get());
  }
  // The recorded item drawing `texture` (one image: one quad).
  DrawItem Recorded(const std::string& texture) {
    Step();
    DrawList list;
    BuildDrawList(list);
    for (const DrawItem& item : list.items())
      if (item.texture == texture) return item;
    ADD_FAILURE() << "nothing draws " << texture;
    return {};
  }

  std::unique_ptr<Sprite> green_;
  RectTransform* child_ = nullptr;
};

constexpr Pixel kGreen{0, 255, 0, 255};

TEST_F(RectMaskTest, AChildHalfOutsideIsClippedToTheMask) {
  const DrawItem child = Recorded("green");
  EXPECT_TRUE(child.clipped);
  EXPECT_EQ(child.clip.x, 30.0f);
  EXPECT_EQ(child.clip.y, 30.0f);
  EXPECT_EQ(child.clip.width, 40.0f);
  EXPECT_EQ(child.clip.height, 40.0f);
  EXPECT_FALSE(Recorded("blue").clipped);  // the mask's own image stays whole

  auto screen = Draw();
  EXPECT_EQ(screen->ReadPixel(65, 50), kGreen);  // inside both
  EXPECT_EQ(screen->ReadPixel(75, 50), kRed);    // the child's outer half: the world shows
  EXPECT_EQ(screen->ReadPixel(55, 50), kBlue);   // the panel beside the child

  // Switched off, the mask clips nothing.
  image_->sceneObject().GetComponent<RectMask>()->set_enabled(false);
  EXPECT_FALSE(Recorded("green").clipped);
  EXPECT_EQ(Draw()->ReadPixel(75, 50), kGreen);
}

TEST_F(RectMaskTest, MasksInsideMasksLeaveTheOverlap) {
  // The child masks too; its own 40 x 10 grandchild at (20, 10) from the child's corner covers x 60..100,
  // y 45..55. Child x 60..80, y 40..60 over the panel x 30..70: x 60..70, y 40..60.
  child_->sceneObject().AddComponent<RectMask>();
  MakeRect("Grandchild", *child_, {20, 10}, {40, 10})->sceneObject().AddComponent<Image>()->set_sprite(blue_.get());
  Step();
  DrawList list;
  BuildDrawList(list);
  const DrawItem* grandchild = nullptr;
  for (const DrawItem& item : list.items())
    if (item.texture == "blue" && item.clipped) grandchild = &item;
  ASSERT_NE(grandchild, nullptr);
  EXPECT_EQ(grandchild->clip.x, 60.0f);
  EXPECT_EQ(grandchild->clip.y, 40.0f);
  EXPECT_EQ(grandchild->clip.width, 10.0f);
  EXPECT_EQ(grandchild->clip.height, 20.0f);

  auto screen = Draw();
  EXPECT_EQ(screen->ReadPixel(65, 50), kBlue);   // the grandchild inside all three
  EXPECT_EQ(screen->ReadPixel(75, 50), kRed);    // outside the panel
  EXPECT_EQ(screen->ReadPixel(65, 42), kGreen);  // the child below the grandchild
}

TEST_F(RectMaskTest, TheClippedPartTakesNoClick) {
  child_->sceneObject().AddComponent<Button>()->onClick().AddListener(
      Listener<void()>(ListenerKey("child"), [this] { clicks_ += "child;"; }));
  Click({75, 50});
  EXPECT_EQ(clicks_, "");
  Click({65, 50});
  EXPECT_EQ(clicks_, "child;");
}

}  // namespace
}  // namespace Vantor::platform
