/*
 * Checks the headless render textures, blits, materials and shader names. Nothing reaches a GPU
 * here: pixels are read back from the textures, and drawing calls are checked through the records
 * they leave in RenderLog. The pool of temporaries, the log, the active target and the shader
 * registry are static, so the tests have to leave them as they found them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace Vantor::platform {
namespace {

class RenderTextureTest : public ::testing::Test {
 protected:
  // Counts of temporaries and records are compared as absolute numbers, so both start from nothing
  // whatever ran before.
  RenderTextureTest() {
    RenderTexture::ResetTemporaries();
    RenderLog::Clear();
  }
  ~RenderTextureTest() override {
    RenderTexture::ResetTemporaries();
    RenderLog::Clear();
    ShaderRegistry::Reset();
  }
  LogCapture log_;
};

TEST_F(RenderTextureTest, TemporariesAreReusedAfterRelease) {
  auto a = RenderTexture::GetTemporary(256, 256);
  auto b = RenderTexture::GetTemporary(256, 256);
  EXPECT_NE(a, b);
  EXPECT_EQ(RenderTexture::temporariesOut(), 2);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::temporariesOut(), 1);
  EXPECT_EQ(RenderTexture::GetTemporary(256, 256), a);      // the released one again
  // The count follows GetTemporary and ReleaseTemporary, not the pointers held: these two results
  // are dropped at once and still count as out, which makes 4 with a and b.
  EXPECT_NE(RenderTexture::GetTemporary(256, 256, 16), a);  // another depth is another texture
  EXPECT_NE(RenderTexture::GetTemporary(512, 256), a);      // and so is another size
  EXPECT_EQ(RenderTexture::temporariesOut(), 4);

  RenderTexture::ReleaseTemporary(b);
  RenderTexture::ReleaseTemporary(b);  // twice: refused
  EXPECT_EQ(RenderTexture::temporariesOut(), 3);
  // Refused like the second release of b, so the count stays at 3 and the log holds two warnings.
  RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8, 0));  // never a temporary
  EXPECT_EQ(log_.Count(LogType::Warning), 2u);
}

TEST_F(RenderTextureTest, PixelsAreMadeOnUseAndDroppedOnRelease) {
  auto texture = RenderTexture::Create(3, 2, 16);
  EXPECT_EQ(texture->depth(), 16);
  EXPECT_FALSE(texture->IsCreated());
  // Reading is enough to make the pixels, and they start out transparent black.
  EXPECT_EQ(texture->GetPixel(2, 1), Color(0, 0, 0, 0));
  EXPECT_TRUE(texture->IsCreated());
  texture->SetPixel(2, 1, Color(1, 0, 0, 1));
  texture->SetPixel(3, 1, Color(0, 1, 0, 1));  // outside: ignored
  // Pixels are stored row by row: (2, 1) at width 3 is 1 · 3 + 2 = 5, the last of the six.
  EXPECT_EQ(texture->pixels()[5], Color(1, 0, 0, 1));
  texture->Release();
  EXPECT_FALSE(texture->IsCreated());
  EXPECT_EQ(texture->width(), 3);
  // Release kept the size but not the contents: this read makes new pixels, and the red is gone.
  EXPECT_EQ(texture->GetPixel(2, 1), Color(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, BlitsAreRecordedAndPlainOnesCopy) {
  auto source = RenderTexture::Create(2, 2, 0);
  source->SetPixel(0, 0, Color(1, 0, 0, 1));
  source->SetPixel(1, 1, Color(0, 0, 1, 1));
  auto destination = RenderTexture::Create(4, 4, 0);
  Graphics::Blit(source, destination);
  EXPECT_EQ(destination->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(destination->GetPixel(1, 1), Color(1, 0, 0, 1));  // nearest of the smaller source
  EXPECT_EQ(destination->GetPixel(3, 3), Color(0, 0, 1, 1));
  // Each source pixel fills a 2 × 2 block, so (2, 1) comes from source (1, 0), which was never
  // set.
  EXPECT_EQ(destination->GetPixel(2, 1), Color(0, 0, 0, 0));

  Material blur("Custom/Shadow/ShadowBlur");
  blur.SetVector("_BlurVect", {2, 0, 0, 0});
  Graphics::Blit(destination, source, blur, 1);
  blur.SetVector("_BlurVect", {0, 3, 0, 0});  // the record keeps the value at the time
  // This is a reference to the live log, so the clear recorded further down shows up in it too.
  // Setting pixels leaves no record, hence two so far.
  const auto& records = RenderLog::records();
  ASSERT_EQ(records.size(), 2u);
  // A blit without a material is recorded with pass -1.
  EXPECT_EQ(records[0].pass, -1);
  EXPECT_EQ(records[0].shader, "");
  EXPECT_EQ(records[1].kind, RenderRecordKind::Blit);
  EXPECT_EQ(records[1].source, destination);
  EXPECT_EQ(records[1].target, source);
  EXPECT_EQ(records[1].shader, "Custom/Shadow/ShadowBlur");
  EXPECT_EQ(records[1].pass, 1);
  EXPECT_EQ(records[1].material.GetVector("_BlurVect").x, 2.0f);
  EXPECT_EQ(source->GetPixel(1, 1), Color(0, 0, 1, 1));  // a shader blit draws nothing

  RenderTexture::set_active(source);
  Graphics::ClearActive(Color(0, 0, 0, 1));
  // The active target is shared by everything that draws, so it is put back to none.
  RenderTexture::set_active(nullptr);
  EXPECT_EQ(source->GetPixel(1, 1), Color(0, 0, 0, 1));
  EXPECT_EQ(records.back().kind, RenderRecordKind::Clear);
}

TEST_F(RenderTextureTest, MaterialsHoldTexturesAndMatrices) {
  Material material("Custom/Scene/Water");
  auto reflection = RenderTexture::Create(512, 512, 16);
  material.SetTexture("_RefTex", reflection);
  Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
  material.SetMatrix("_ProjMatrix", m);
  EXPECT_EQ(material.GetTexture("_RefTex"), reflection);
  EXPECT_EQ(material.GetTexture("_Other"), nullptr);
  EXPECT_EQ(material.GetMatrix("_ProjMatrix"), m);
  // An unset matrix reads as identity, while an unset texture reads as null.
  EXPECT_TRUE(material.GetMatrix("_Unset").isIdentity());
  EXPECT_TRUE(material.HasProperty("_RefTex"));
  EXPECT_TRUE(material.HasProperty("_ProjMatrix"));
}

TEST_F(RenderTextureTest, ShaderRegistryFromContent) {
  // The path is built from VANTOR_SOURCE_DIR, so the test needs that variable in its environment.
  const std::filesystem::path content = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "content";
  ASSERT_TRUE(ShaderRegistry::LoadFile((content / "shaders.json").string()));
  ASSERT_NE(Shader::Find("Custom/Shadow/ShadowDraw"), nullptr);
  EXPECT_EQ(Shader::Find("Custom/Shadow/ShadowDraw")->name(), "Custom/Shadow/ShadowDraw");
  EXPECT_EQ(Shader::Find("Custom/Nothing_Blend"), nullptr);

  struct Case {
    const char* document;
    bool loaded;
    std::vector<std::string> names;
  };
  // The order matters, since the registry carries over from case to case. The first case replaces
  // the names loaded from the file, the second empties the list, and the two refused documents
  // must then leave it empty.
  const Case cases[] = {
      {R"({"shaders": ["A", "", 3, "B", "A"]})", true, {"A", "B"}},  // bad entries skipped, repeats kept once
      {R"({"shaders": []})", true, {}},
      {R"({"shader": ["C"]})", false, {}},  // no list: unchanged (still empty from the case before)
      {R"([1, 2])", false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShaderRegistry::Load(nlohmann::json::parse(c.document)), c.loaded) << c.document;
    EXPECT_EQ(ShaderRegistry::names(), c.names) << c.document;
  }
  // A missing file is reported by the return value.
  EXPECT_FALSE(ShaderRegistry::LoadFile((content / "no_such_shaders.json").string()));
}

}  // namespace
}  // namespace Vantor::platform
