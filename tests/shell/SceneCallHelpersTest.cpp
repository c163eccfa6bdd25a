// The scripts' one-call scene helpers of LuaUtils: objects and rects, script tables of views and cells, the
// camera's screen point, skeletal and animator events, particles, materials, videos and the 3D blur.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "foundation/AnimationEventHelper.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonAnimationState.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "shell/LuaUtils.h"
#include "shell/LuaUtilsScene.h"
#include "shell/LuaVariables.h"
#include "shell/WindowsUtilsScript.h"
#include "ui/BlurEffectCtrl.h"
#include "ui/SkeletonEventHelper.h"

namespace Vantor::test {
namespace {

using platform::SceneObject;

class SceneCallHelpersTest : public LuaTest {
 protected:
  // LuaUtils keeps state between calls, such as the function given to SetExtendsGOAndLuaVar, so it
  // is reset before the next test.
  ~SceneCallHelpersTest() override { LuaUtils::Reset(); }

  static SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
  }
};

TEST_F(SceneCallHelpersTest, ComponentsBelowAnObjectByTypeNameAndCopiesInPlace) {
  SceneObject* root = SceneObject::Create("root");
  root->AddComponent<LuaVariables>();
  Child(root, "a")->AddComponent<LuaVariables>();
  SceneObject* hidden = Child(root, "b");
  hidden->AddComponent<LuaVariables>();
  hidden->SetActive(false);
  Child(root, "c")->AddComponent<SkeletonAnimationParamHolder>();
  Lua().SetGlobal("root", root);
  // Without inactive objects, root and "a" give 2; with them "b" makes 3. The name
  // "SkeletonAnimationParam" finds the SkeletonAnimationParamHolder on "c". An unknown type gives
  // an empty table, whose length is 0, but a nil object gives nil, so the script must not take the
  // length of that result.
  Run(R"(
    counts = table.concat({#LuaUtils.GetComponentsInChildren(root, "LuaVariables", false),
      #LuaUtils.GetComponentsInChildren(root, "LuaVariables", true),
      #LuaUtils.GetComponentsInChildren(root, "SkeletonAnimationParam", false),
      #LuaUtils.GetComponentsInChildren(root, "Nothing", true),
      tostring(LuaUtils.GetComponentsInChildren(nil, "LuaVariables", true))}, ",")
  )");
  EXPECT_EQ("2,3,1,0,nil", Lua().GetGlobal<std::string>("counts"));

  SceneObject* parent = SceneObject::Create("parent");
  // The parent's offset makes local and world positions differ: the source is at (1, 2) locally
  // but at (11, 2) in the world. Finding (1, 2) under the same parent shows that the copy took
  // over the local values.
  parent->transform().set_position({10.0f, 0.0f, 0.0f});
  SceneObject* source = Child(parent, "cell");
  source->transform().set_localPosition({1.0f, 2.0f, 0.0f});
  source->transform().set_localScale({2.0f, 0.5f, 1.0f});
  SceneObject* copy = LuaUtilsScene::Instantiate(source);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(&parent->transform(), copy->transform().parent());
  EXPECT_EQ("cell(Clone)", copy->name());
  EXPECT_EQ(platform::Vector3(1.0f, 2.0f, 0.0f), copy->transform().localPosition());
  EXPECT_EQ(platform::Vector3(2.0f, 0.5f, 1.0f), copy->transform().localScale());
  EXPECT_EQ(nullptr, LuaUtilsScene::Instantiate(nullptr));
}

TEST_F(SceneCallHelpersTest, RectsCollidersAndCanvasLayers) {
  SceneObject* panel = SceneObject::CreateWithRect("panel");
  panel->AddComponent<platform::Canvas>();
  Lua().SetGlobal("panel", panel);
  // transform() returns the base type, so the cast hands the script the RectTransform that
  // CreateWithRect made.
  Lua().SetGlobal("rect", dynamic_cast<platform::RectTransform*>(&panel->transform()));
  // The second collider call must find the component the first one added: one collider remains,
  // and its size goes from (3, 4) to (5, 6).
  Run(R"(
    LuaUtils.SetRectTransformRect(rect, 300, 120)
    LuaUtils.SetBoxCollider2DSize(panel, 3, 4)
    LuaUtils.SetBoxCollider2DSize(panel, 5, 6)
    LuaUtils.SetSortingLayer(panel, "TipsUI")
  )");
  EXPECT_EQ(platform::Vector2(300.0f, 120.0f),
            dynamic_cast<platform::RectTransform*>(&panel->transform())->sizeDelta());
  EXPECT_EQ(1u, panel->GetComponents<platform::BoxCollider2D>().size()) << "added once, then resized";
  EXPECT_EQ(platform::Vector2(5.0f, 6.0f), panel->GetComponent<platform::BoxCollider2D>()->size());
  EXPECT_EQ("TipsUI", panel->GetComponent<platform::Canvas>()->sortingLayerName());
  Run(R"(LuaUtils.SetSortingLayer(nil, "TipsUI") LuaUtils.SetBoxCollider2DSize(nil, 1, 1))");  // nothing
}

TEST_F(SceneCallHelpersTest, ScriptTablesOfVariablesViewsAndExtendedCells) {
  SceneObject* screen = SceneObject::Create("screen");
  auto* variables = screen->AddComponent<LuaVariables>();
  // The value is a floating-point number and stays one in Lua, hence "3.0" and not "3" in the text
  // below. An object without LuaVariables gives nil instead of an empty table.
  variables->variables.push_back({"count", 3.0});
  SceneObject* plain = SceneObject::Create("plain");
  Lua().SetGlobal("screen", &screen->transform());
  Lua().SetGlobal("plain", &plain->transform());
  Run(R"(
    vars = LuaUtils.GetLuaVarTable(screen).count .. "," .. tostring(LuaUtils.GetLuaVarTable(plain))
  )");
  EXPECT_EQ("3.0,nil", Lua().GetGlobal<std::string>("vars"));

  // A view whose script object is made when first asked for, once.
  InstallWindowStack();
  // package.preload lets the module be required without a script file on disk. `made` counts how
  // often its constructor runs.
  Run(R"(
    made = 0
    package.preload["test.BadgeView"] = function()
      return { new = function(cls, view) made = made + 1 return { tag = "badge", view = view } end }
    end
  )");
  SceneObject* badge = SceneObject::Create("badge");
  badge->AddComponent<platform::ScriptView>()->script().scriptClass = "test.BadgeView";
  Lua().SetGlobal("badge", badge);
  Lua().SetGlobal("plainObject", plain);
  // Lua evaluates the joined parts from left to right, so `made` is read once before and once
  // after the second GetLuaView. Reading 1 both times, with the two results equal, shows that the
  // first script object is reused. An object without a ScriptView gives nil.
  Run(R"(
    local first = LuaUtils.GetLuaView(badge)
    view = first.tag .. "," .. made .. "," .. tostring(LuaUtils.GetLuaView(badge) == first) .. "," .. made ..
      "," .. tostring(LuaUtils.GetLuaView(plainObject))
  )");
  EXPECT_EQ("badge,1,true,1,nil", Lua().GetGlobal<std::string>("view"));

  Lua().SetGlobal("cell", plain);
  // DoExtendGO gives nil until a function is set. After that it calls the function with the object
  // and a table and hands back what the function returns, so a function that forgets `return t`
  // would leave the caller with nothing.
  Run(R"(
    before = tostring(LuaUtils.DoExtendGO(cell))
    LuaUtils.SetExtendsGOAndLuaVar(function(go, t) t.owner = go.name return t end)
    after = LuaUtils.DoExtendGO(cell).owner
  )");
  EXPECT_EQ("nil", Lua().GetGlobal<std::string>("before"));
  EXPECT_EQ("plain", Lua().GetGlobal<std::string>("after"));
}

TEST_F(SceneCallHelpersTest, TheMainCamerasWorldPointOfAScreenPointOnTheBoardPlane) {
  // With no camera in the scene the call still gives a vector, all zero, so scripts can read .x
  // without a nil check.
  Run("none = LuaUtils.MainCameraScreenToWorld(nil, 10, 10).x");
  EXPECT_EQ(0.0, Lua().GetGlobal<double>("none"));
  SceneObject* holder = SceneObject::Create("Main Camera");
  // The camera is never passed to the helper, so it has to be found in the scene; the tag marks it
  // as the main one.
  holder->set_tag("MainCamera");
  auto* camera = holder->AddComponent<platform::Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(5.0f);
  holder->transform().set_position({0.0f, 0.0f, -10.0f});
  // 1080 x 1920: half height 5 world units, half width 5 * 1080 / 1920 = 2.8125; the depth 10 lands on z = 0.
  struct Case {
    float x, y;
    platform::Vector3 world;
  };
  // The three points are the centre, the far corner and one on the left edge. For the last, x = 0
  // gives -2.8125, and y = 480 is a quarter of the height, so (480 / 1920 * 2 - 1) * 5 = -2.5.
  for (const Case& c : {Case{540.0f, 960.0f, {0.0f, 0.0f, 0.0f}}, Case{1080.0f, 1920.0f, {2.8125f, 5.0f, 0.0f}},
                        Case{0.0f, 480.0f, {-2.8125f, -2.5f, 0.0f}}}) {
    const platform::Vector3 world = LuaUtilsScene::MainCameraScreenToWorld(nullptr, c.x, c.y);
    EXPECT_NEAR(c.world.x, world.x, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(c.world.y, world.y, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(c.world.z, world.z, 1e-4f) << c.x << "," << c.y;
  }
}

TEST_F(SceneCallHelpersTest, SkeletonEventsCompletionsOfTheInterfaceVariantAndTheMeshLayer) {
  auto data = platform::SkeletonData::Parse(R"({"animations": [{"name": "idle", "duration": 1.0}]})", "idle.json");
  ASSERT_NE(nullptr, data);
  SceneObject* world = SceneObject::Create("world");
  auto* skeleton = world->AddComponent<platform::SkeletonAnimation>();
  auto* helper = world->AddComponent<SkeletonEventHelper>();
  auto* mesh = world->AddComponent<platform::MeshRenderer>();
  // Has a skeleton but no SkeletonEventHelper, which is what makes AddSkeletonEvent return false
  // for it.
  SceneObject* bare = SceneObject::Create("bare");
  Lua().SetGlobal("skeleton", skeleton);
  Lua().SetGlobal("bare", bare->AddComponent<platform::SkeletonAnimation>());
  // The two callbacks add 1 and 100, so the total tells which of them ran.
  Run(R"(
    hits = 0
    withHelper = LuaUtils.AddSkeletonEvent(skeleton, "hit", function() hits = hits + 1 end)
    withoutHelper = LuaUtils.AddSkeletonEvent(bare, "hit", function() hits = hits + 100 end)
    LuaUtils.ChangeSortingLayer(skeleton, "GemTop", 7)
  )");
  EXPECT_TRUE(Lua().GetGlobal<bool>("withHelper"));
  EXPECT_FALSE(Lua().GetGlobal<bool>("withoutHelper"));
  // Both names go to the same helper, but only "hit" has a listener, so the count ends at 1.
  helper->Fire("hit");
  helper->Fire("miss");
  EXPECT_EQ(1, Lua().GetGlobal<int>("hits"));
  // The script passed the skeleton, yet layer and order land on the MeshRenderer of the same
  // object.
  EXPECT_EQ("GemTop", mesh->sortingLayerName());
  EXPECT_EQ(7, mesh->sortingOrder());

  SceneObject* panel = SceneObject::Create("panel");
  auto* graphic = panel->AddComponent<platform::SkeletonGraphic>();
  graphic->set_skeletonData(data);
  Lua().SetGlobal("graphic", graphic);
  // The callback receives the name of the completed animation. It is set before the animation
  // starts, so the first completion is already reported.
  Run(R"(
    done = {}
    LuaUtils.SetSkeletonGraphicComplete(graphic, function(name) done[#done + 1] = name end)
  )");
  graphic->state().SetAnimation(0, "idle", true);
  for (int i = 0; i < 25; ++i) graphic->state().Update(0.1f);  // 2.5 s of a 1 s loop: two completions
  Run("completed = table.concat(done, ',')");
  EXPECT_EQ("idle,idle", Lua().GetGlobal<std::string>("completed"));
}

TEST_F(SceneCallHelpersTest, AnimatorEventsGoToTheScriptAndPlayAnimationWakesTheAnimator) {
  SceneObject* door = SceneObject::Create("door");
  auto* animator = door->AddComponent<platform::Animator>();
  auto* relay = door->AddComponent<AnimationEventHelper>();
  // Component and object are switched off separately because PlayAnimation has to undo both: an
  // enabled animator on an inactive object would still not run.
  animator->set_enabled(false);
  door->SetActive(false);
  SceneObject* lone = SceneObject::Create("lone");
  auto* loneAnimator = lone->AddComponent<platform::Animator>();
  lone->SetActive(false);
  Lua().SetGlobal("animator", animator);
  Lua().SetGlobal("lone", loneAnimator);
  // AddAnimationEventFunction needs an AnimationEventHelper on the object and reports false
  // without one. PlayAnimation wakes the object in either case, so a missing helper costs the
  // script its events but not the animation.
  Run(R"(
    heard = {}
    LuaUtils.PlayAnimation(animator, function(e) heard[#heard + 1] = e.stringParameter end)
    loneTaken = LuaUtils.AddAnimationEventFunction(lone, function(e) end)
    LuaUtils.PlayAnimation(lone, function(e) end)
  )");
  EXPECT_TRUE(door->activeSelf());
  EXPECT_TRUE(animator->enabled());
  EXPECT_FALSE(Lua().GetGlobal<bool>("loneTaken")) << "no relay on the object";
  EXPECT_TRUE(lone->activeSelf()) << "still woken without a relay";
  // The event is built and relayed by hand, since the animator was given no clip that could raise
  // it. The script gets the event itself and reads its stringParameter.
  platform::AnimationEvent open;
  open.functionName = "OnAnimationEvent";
  open.stringParameter = "open";
  relay->Relay(open);
  Run("text = table.concat(heard, ',')");
  EXPECT_EQ("open", Lua().GetGlobal<std::string>("text"));
}

TEST_F(SceneCallHelpersTest, ParticleStartValuesAndTextures) {
  SceneObject* sparks = SceneObject::Create("sparks");
  auto* particles = sparks->AddComponent<platform::ParticleSystem>();
  platform::ParticleSettings settings;
  // None of the script calls below touches the colour, so it shows whether a setter changes its
  // own value or overwrites the whole settings with defaults.
  settings.startColor = platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
  particles->set_settings(settings);
  Lua().SetGlobal("particles", particles);
  // The last call has no particle system: it must raise no script error, and the size of 9 must
  // not reach the one set to 0.25 before.
  Run(R"(
    LuaUtils.SetParticleStartSize(particles, 0.25)
    LuaUtils.SetParticleStartLifeTime(particles, 1.5)
    LuaUtils.SetParticleStartSpeed(particles, 3)
    LuaUtils.SetParticleStartSize(nil, 9)
  )");
  EXPECT_FLOAT_EQ(0.25f, particles->settings().startSize);
  EXPECT_FLOAT_EQ(1.5f, particles->settings().startLifetime);
  EXPECT_FLOAT_EQ(3.0f, particles->settings().startSpeed);
  EXPECT_EQ(platform::Color(1.0f, 0.0f, 0.0f, 1.0f), particles->settings().startColor) << "the rest kept";

  SceneObject* board = SceneObject::Create("board");
  auto* renderer = board->AddComponent<platform::SpriteRenderer>();
  auto texture = platform::Texture::Create("cells", 4, 4);
  // The texture is read back through the renderer's sharedMaterial, so the helper has to write to
  // that material and not to a detached copy.
  LuaUtilsScene::SetShaderTexture(renderer, "_MaskTex", texture);
  EXPECT_EQ(texture, renderer->sharedMaterial().GetTexture("_MaskTex"));

  std::shared_ptr<platform::Sprite> sprite = platform::Sprite::Create(texture, platform::Rect(0.0f, 0.0f, 4.0f, 4.0f));
  platform::Material material;
  // The script gets plain pointers to a local material and to a sprite owned by the shared pointer
  // above, so both have to stay alive while it runs.
  Lua().SetGlobal("material", &material);
  Lua().SetGlobal("sprite", sprite.get());
  // The material receives the sprite's texture, not the sprite. A nil sprite is accepted and
  // leaves the property without a texture.
  Run(R"(LuaUtils.SetMaterialTexture(material, "_MainTex", sprite) LuaUtils.SetMaterialTexture(material, "_Other", nil))");
  EXPECT_EQ(texture, material.GetTexture("_MainTex"));
  EXPECT_EQ(nullptr, material.GetTexture("_Other"));
}

TEST_F(SceneCallHelpersTest, VideoStartAndEndReachTheScript) {
  // 4 frames at 8 a second: the end comes after 0.5 s of play.
  auto* player = SceneObject::Create("video")->AddComponent<platform::VideoPlayer>();
  player->set_clip(platform::VideoClip::Parse(
      R"({"name": "intro", "width": 2, "height": 2, "frameRate": 8, "frameCount": 4, "audioTracks": 2, "colors": [[255, 0, 0, 255], [0, 255, 0, 255]]})",
      "intro"));
  Lua().SetGlobal("player", player);
  // The first function is called at the start of play and the second at the end. Both append to
  // one list, so their order is checked too.
  Run(R"(
    events = {}
    LuaUtils.SetVideoEvent(player, function() events[#events + 1] = "start" end,
      function() events[#events + 1] = "end" end)
  )");
  // After 0.1 s the video has started but is well short of its 0.5 s, so "end" must not be there
  // yet.
  player->Play();
  Step(0.1f);
  Run("early = table.concat(events, ',')");
  EXPECT_EQ("start", Lua().GetGlobal<std::string>("early"));
  // Three more steps of 0.25 s bring the time to 0.85 s, past the end. The exact text also shows
  // that neither event came twice.
  Step(0.25f, 3);
  Run("late = table.concat(events, ',')");
  EXPECT_EQ("start,end", Lua().GetGlobal<std::string>("late"));
}

TEST_F(SceneCallHelpersTest, TheThreeDimensionalBlurTakesItsSettingsAndTarget) {
  SceneObject* holder = SceneObject::Create("Main Camera");
  holder->set_tag("MainCamera");
  holder->AddComponent<platform::Camera>();
  auto* target = SceneObject::Create("backdrop")->AddComponent<platform::SpriteRenderer>();
  // The camera exists but has no BlurEffectCtrl3D yet; the helper reports this by returning false
  // and does not add one for the later calls to find.
  EXPECT_FALSE(LuaUtilsScene::SetScreenBlur3D(target, 2, 1.5f, 3)) << "no blur on the camera";
  auto* blur = holder->AddComponent<BlurEffectCtrl3D>();
  // Switched off first, so that the checks can tell a refused call, which leaves it off, from an
  // accepted one, which turns it on.
  blur->set_enabled(false);
  // A missing target is refused even though the blur component is now there, and the component
  // stays disabled.
  EXPECT_FALSE(LuaUtilsScene::SetScreenBlur3D(nullptr, 2, 1.5f, 3));
  EXPECT_FALSE(blur->enabled());
  // The three numbers differ from one another, so arguments stored in the wrong field would show:
  // 2 is the down-sampling, 1.5 the size and 3 the iterations.
  ASSERT_TRUE(LuaUtilsScene::SetScreenBlur3D(target, 2, 1.5f, 3));
  EXPECT_EQ(2, blur->DownSampleNum);
  EXPECT_FLOAT_EQ(1.5f, blur->BlurSize);
  EXPECT_EQ(3, blur->BlurIterations);
  EXPECT_EQ(target, blur->m_spriteRenderer.get());
  EXPECT_TRUE(blur->enabled());
}

}  // namespace
}  // namespace Vantor::test
