/*
 * Checks the effect components by putting them on freshly made scene objects, advancing game time
 * with Step, and reading the outcome from materials, meshes, the render log or the components
 * themselves. Shaders, screen-sample requests and render records live in global registries, so the
 * fixture resets them around a test. Many expectations compare floats exactly, which works because
 * the chosen steps and speeds are sums of binary fractions such as 0.25 and 0.5. Changing a step
 * length therefore means recomputing the numbers that follow it.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SceneEffectsTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/LODGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/EffectTools.h"
#include "scene_effects/PostFXUtils.h"
#include "scene_effects/SceneBehaviours.h"
#include "scene_effects/ShaderLabs.h"

namespace Vantor {
namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// Hears the "onAnim" messages of its object.
class AnimListener : public platform::Component {
 public:
  // Payloads in order of arrival; a test compares the whole list, so a repeated or stray message
  // would show.
  std::vector<std::string> heard;

 protected:
  void Awake() override {
    // The payload must be a std::string held in the std::any; another type would make any_cast
    // throw std::bad_any_cast.
    OnMessage(AnimationTool::kForwardMessage,
              [this](const std::any& v) { heard.push_back(std::any_cast<std::string>(v)); });
  }
};

// Supplies the content's shaders and one shared sprite, and starts with no screen-sample requests
// and no render records. Tests that look at the newest records or at the first request key depend
// on that empty start.
class EffectBehavioursTest : public SceneEffectsTest {
 protected:
  EffectBehavioursTest() {
    // VANTOR_SOURCE_DIR must be set in the environment, because the shader list is read from the
    // content directory below it.
    const std::filesystem::path content = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "content";
    platform::ShaderRegistry::LoadFile((content / "shaders.json").string());
    PostFXUtils::Reset();
    platform::RenderLog::Clear();
    // The sprite's rectangle covers the whole 4 x 4 texture.
    sprite_ = platform::Sprite::Create(platform::Texture::Create("fx", 4, 4), platform::Rect(0, 0, 4, 4));
  }
  ~EffectBehavioursTest() override {
    PostFXUtils::Reset();
    ShaderLabs::Reset();
    platform::ShaderRegistry::Reset();
    platform::RenderLog::Clear();
  }
  SceneObject* SpriteObject(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    // The renderer gets a raw pointer while the fixture keeps ownership, so objects made here must
    // not draw after sprite_ is gone. The sprite also brings the texture without which EffectUV
    // disables itself.
    object->AddComponent<platform::SpriteRenderer>()->set_sprite(sprite_.get());
    return object;
  }
  std::unique_ptr<platform::Sprite> sprite_;
};

TEST_F(EffectBehavioursTest, AStoppedScrollSlowsLinearlyToExactlyZero) {
  auto* uv = SpriteObject("Scroll")->AddComponent<EffectUV>();
  uv->scrollSpeedX = 1.0f;
  uv->scrollSpeedY = 2.0f;
  // The two axes start at different speeds but must reach zero together, so each loses its own
  // speed divided by the 2 s: after 1 s, 1 has become 0.5 and 2 has become 1.
  uv->Stop(2.0f);
  Step(0.25f, 4);
  EXPECT_NEAR(uv->scrollSpeedX, 0.5f, 1e-6f);
  EXPECT_NEAR(uv->scrollSpeedY, 1.0f, 1e-6f);
  Step(0.25f, 4);
  // Exact equality is intended: at the end of the stopping time the speed has to be zero itself,
  // not a small remainder that would keep the texture creeping.
  EXPECT_EQ(uv->scrollSpeedX, 0.0f);
  EXPECT_EQ(uv->scrollSpeedY, 0.0f);

  uv->scrollSpeedX = 3.0f;
  // A stopping time of zero takes effect inside the call, with no frame in between.
  uv->Stop(0.0f);
  EXPECT_EQ(uv->scrollSpeedX, 0.0f);

  // Without a texture there is nothing to scroll: the component switches itself off.
  SceneObject* bare = SceneObject::Create("Bare");
  // This renderer has no texture set, and the component is already disabled when AddComponent
  // returns, before any frame runs.
  bare->AddComponent<platform::MeshRenderer>();
  EXPECT_FALSE(bare->AddComponent<EffectUV>()->enabled());
}

TEST_F(EffectBehavioursTest, AScrollPastTenJumpsBackByTen) {
  SceneObject* object = SpriteObject("Scroll");
  auto* uv = object->AddComponent<EffectUV>();
  // At 30 a second, a 0.25 s frame adds 7.5 to the offset.
  uv->scrollSpeedX = 30.0f;
  std::vector<float> offsets;
  for (int i = 0; i < 4; ++i) {
    Step(0.25f);
    offsets.push_back(object->GetComponent<platform::SpriteRenderer>()->sharedMaterial().mainTextureOffset().x);
  }
  // 7.5; 15 → 5; 12.5 → 2.5; 10 is not past 10.
  EXPECT_EQ(offsets, (std::vector<float>{7.5f, 5.0f, 2.5f, 10.0f}));
  // Deactivating the object puts the material's offset back to zero, so the scroll leaves no trace
  // on it.
  object->SetActive(false);
  EXPECT_EQ(object->GetComponent<platform::SpriteRenderer>()->sharedMaterial().mainTextureOffset(), Vector2::zero());
}

TEST_F(EffectBehavioursTest, ASheetShowsItsCellsFromFirstToLastAndAgain) {
  SceneObject* object = SpriteObject("Sheet");
  auto* ts = object->AddComponent<EffectTS>();
  ts->uvAnimationTileX = 2;
  ts->uvAnimationTileY = 2;
  ts->from = 0;
  ts->to = 3;
  // The time spans the three steps from cell 0 to cell 3. The return from 3 to 0 takes a further
  // second, so the whole cycle lasts 4 s.
  ts->time = 3.0f;  // one cell a second
  std::vector<int32_t> frames;
  std::vector<Vector2> offsets;
  for (int i = 0; i < 5; ++i) {
    Step(1.0f);
    frames.push_back(ts->frame());
    offsets.push_back(object->GetComponent<platform::SpriteRenderer>()->sharedMaterial().mainTextureOffset());
  }
  // The first one-second frame already moves on to cell 1, so cell 0 is first recorded after the
  // wrap.
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 0, 1}));
  // Cells of a 2 x 2 sheet from the top left: 1 at (0.5, 0.5), 2 at (0, 0), 3 at (0.5, 0), 0 at (0, 0.5).
  EXPECT_EQ(offsets, (std::vector<Vector2>{{0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.5f}}));
  // A cell is 1/2 of the texture in both directions, the inverse of the tile counts.
  EXPECT_EQ(object->GetComponent<platform::SpriteRenderer>()->sharedMaterial().mainTextureScale(),
            (Vector2{0.5f, 0.5f}));
}

TEST_F(EffectBehavioursTest, ARippleDropIsGoneAfterThreeSeconds) {
  SceneObject* object = SceneObject::Create("Pond");
  object->transform().set_position({2, 0, 3});
  auto* ripple = object->AddComponent<EffectGenRipple>();
  ripple->width = 4.0f;
  ripple->height = 2.0f;
  // The drop is given in world space and stored relative to the pond: one unit along x from its
  // centre and one back along z, scaled by width and height. The third component is its age,
  // starting at 0.
  ripple->setDrop({3, 0, 2});
  ASSERT_EQ(ripple->drops().size(), 1u);
  // 0.5 − (3 − 2) / 4 and 0.5 − (2 − 3) / 2.
  EXPECT_EQ(ripple->drops()[0], Vector4(0.25f, 1.0f, 0.0f, 2.0f));
  Step(1.0f, 3);
  ASSERT_EQ(ripple->drops().size(), 1u);  // three seconds old is not past three
  const auto& records = platform::RenderLog::records();
  // Guards the index size() − 2 below, which would wrap around with fewer than two records.
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[records.size() - 2].kind, platform::RenderRecordKind::Clear);
  EXPECT_EQ(records.back().kind, platform::RenderRecordKind::Quad);
  EXPECT_TRUE(records.back().ortho);
  EXPECT_EQ(records.back().target, ripple->texture());
  // After three frames of 1 s only the age has changed, from 0 to 3; position and last component
  // are as they were set.
  EXPECT_EQ(records.back().material.GetVector("_Drop1"), Vector4(0.25f, 1.0f, 3.0f, 2.0f));
  // The fourth second makes the age 4, past the limit of three, and the drop is removed.
  Step(1.0f);
  EXPECT_TRUE(ripple->drops().empty());
  object->SetActive(false);
  // The texture is given up on deactivation, so a pointer taken from texture() earlier must not be
  // kept.
  EXPECT_EQ(ripple->texture(), nullptr);
}

TEST_F(EffectBehavioursTest, AnOccluderFadesOnlyWhileHitAndComesBack) {
  SceneObject* wall = SceneObject::Create("Wall");
  auto* renderer = wall->AddComponent<platform::MeshRenderer>();
  renderer->material().set_shader("Custom/Scene/Diffuse");
  auto* fader = wall->AddComponent<HideOcclusion>();
  fader->rendererList.emplace_back(renderer);
  // The test sets no layer itself. In the camera tests a box on this layer does not pull the
  // camera in, while one on the scene layer does.
  EXPECT_EQ(wall->layer(), LayerType::TEST);

  // A hit counts for the next frame only, so it has to be reported before the Step that should see
  // it.
  fader->onOcclusion();
  Step(0.25f);
  EXPECT_TRUE(fader->hidden());
  // Fading runs at 2 per second: 1 − 2·0.25 = 0.5. While faded, the renderer uses the shader's
  // "_Blend" variant, which takes the alpha.
  EXPECT_EQ(fader->alpha(), 0.5f);
  EXPECT_EQ(renderer->sharedMaterial().shader(), "Custom/Scene/Diffuse_Blend");
  EXPECT_EQ(renderer->sharedMaterial().GetFloat("_Alpha"), 0.5f);
  EXPECT_EQ(renderer->sharedMaterial().GetFloat("_DoubleSided"), 2.0f);
  // Hit in that frame only: back at 2 per second, and the own material once at 1.
  Step(0.25f);
  EXPECT_FALSE(fader->hidden());
  EXPECT_EQ(fader->alpha(), 1.0f);
  EXPECT_EQ(renderer->sharedMaterial().shader(), "Custom/Scene/Diffuse");

  // Hit every frame it stops at 0.3.
  for (int i = 0; i < 3; ++i) {
    fader->onOcclusion();
    Step(0.25f);
  }
  // From 1 the three frames give 0.5, then 0.3 in place of 0, then 0.3 again.
  EXPECT_FLOAT_EQ(fader->alpha(), 0.3f);
}

TEST_F(EffectBehavioursTest, AnimationEventsSetTheTriggerOrGoOnAsMessages) {
  SceneObject* object = SceneObject::Create("Hero");
  auto* animator = object->AddComponent<platform::Animator>();
  animator->set_controller(platform::AnimatorController::Parse(
      R"({"name": "Hero", "parameters": [{"name": "trigger", "type": "int"}],
          "layers": [{"name": "Base", "defaultState": "idle", "states": [{"name": "idle", "length": 1}]}]})",
      "hero"));
  auto* tool = object->AddComponent<AnimationTool>();
  tool->animCtrl = animator;
  auto* listener = object->AddComponent<AnimListener>();
  // A reference, not a copy, so messages that arrive later are visible through it.
  const std::vector<std::string>& heard = listener->heard;

  tool->playAnimation = true;
  // The cases run in sequence on one animator, and the expected trigger carries over: WALK has no
  // trigger of its own and leaves the 40 that JUMP set.
  const std::vector<std::pair<std::string, int32_t>> cases{{"JUMP", 40}, {"WALK", 40}, {"FALL", 2040}, {"", 2040}};
  for (const auto& [event, trigger] : cases) {
    object->SendMessage(AnimationTool::kEventMessage, event);
    EXPECT_EQ(animator->GetInteger("trigger"), trigger) << event;
  }
  // While playAnimation is on nothing is passed along, not even WALK, which changed no trigger.
  EXPECT_TRUE(heard.empty());
  tool->playAnimation = false;
  // With playAnimation off the same event is forwarded to the object's listeners instead of being
  // turned into a trigger.
  tool->onAnimEvent("JUMP");
  EXPECT_EQ(heard, (std::vector<std::string>{"JUMP"}));
}

TEST_F(EffectBehavioursTest, AScreenSampleRequestLastsWhileTheObjectIsEnabled) {
  SceneObject* object = SceneObject::Create("Sampler");
  auto* post = object->AddComponent<EffectPost>();
  // The exact value presumes this is the first request, hence the reset in the fixture.
  EXPECT_EQ(post->key(), 1);
  EXPECT_TRUE(PostFXUtils::hasPostRequest());
  object->SetActive(false);
  EXPECT_FALSE(PostFXUtils::hasPostRequest());
  object->SetActive(true);  // the same key again
  EXPECT_EQ(post->key(), 1);
  // Coming back under its old key replaces the entry, so switching an object on and off does not
  // pile up requests.
  EXPECT_EQ(PostFXUtils::_postFXReqs.size(), 1u);
  // Works through the object's active state: false deactivates the object, which withdraws the
  // request, and true does the reverse.
  post->refreshPostState(false);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(PostFXUtils::hasPostRequest());
  post->refreshPostState(true);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_TRUE(PostFXUtils::hasPostRequest());
  // Destroying an active object must withdraw its request too, or the screen would go on being
  // sampled for nobody.
  platform::DestroyImmediate(object);
  EXPECT_FALSE(PostFXUtils::hasPostRequest());
}

TEST_F(EffectBehavioursTest, SmallToolsDoWhatTheySay) {
  // A delay of 0 leaves the children alone; 1 s hides them until it passes.
  SceneObject* parent = SceneObject::Create("Delayed");
  SceneObject* child = SceneObject::Create("Child");
  child->transform().SetParent(&parent->transform(), false);
  parent->AddComponent<EffectDelay>();
  EXPECT_TRUE(child->activeSelf());
  // The delay is applied when the object is enabled, so delayTime is set while it is inactive and
  // takes hold on reactivation.
  parent->SetActive(false);
  parent->GetComponent<EffectDelay>()->delayTime = 1.0f;
  parent->SetActive(true);
  EXPECT_FALSE(child->activeSelf());
  Step(0.5f);
  EXPECT_FALSE(child->activeSelf());
  Step(0.5f);
  // Two frames of 0.5 s add up to exactly the delay, and that is enough to show the child.
  EXPECT_TRUE(child->activeSelf());

  // A ribbon between two points at one place is flat.
  SceneObject* a = SceneObject::Create("A");
  SceneObject* link = SceneObject::Create("Link");
  auto* ribbon = link->AddComponent<EffectLink>();
  ribbon->from = &a->transform();
  // With both ends on one transform there is no direction to take a side from; the vertices must
  // come out as zeros rather than as the result of dividing by a zero length.
  ribbon->to = &a->transform();
  Step();
  const auto& flat = link->GetComponent<platform::MeshFilter>()->mesh().vertices();
  ASSERT_EQ(flat.size(), 4u);
  for (const Vector3& v : flat) EXPECT_EQ(v, Vector3::zero());
  SceneObject* b = SceneObject::Create("B");
  b->transform().set_position({0, 0, 2});
  ribbon->to = &b->transform();
  ribbon->width = 1.0f;
  Step();
  // Along +z the side is cross(d, up) = (−2, 0, 0) normalised: the left edge first.
  EXPECT_EQ(link->GetComponent<platform::MeshFilter>()->mesh().vertices()[0], Vector3(-0.5f, 0, 0));
  // The last vertex is the right edge at the far end: half the width of 1 to the side, at b's z of
  // 2.
  EXPECT_EQ(link->GetComponent<platform::MeshFilter>()->mesh().vertices()[3], Vector3(0.5f, 0, 2));

  // The mount list names each transform, its parent and its angles.
  auto* mount = SceneObject::Create("Mount")->AddComponent<EffectMountTool>();
  child->transform().set_localEulerAngles({0, 90, 0});
  // The empty middle reference is skipped without leaving a gap in the output. Entries are joined
  // by "|", a transform without a parent gets "None", and angles are local with two decimals.
  mount->list = {
      platform::Ref<platform::Transform>(&child->transform()), {}, platform::Ref<platform::Transform>(&a->transform())};
  Step();
  EXPECT_EQ(mount->output, "Child|Delayed#0.00_90.00_0.00|A|None#0.00_0.00_0.00");

  // One level of detail with the children's renderers, then the helper goes.
  SceneObject* tree = SceneObject::Create("Tree");
  SceneObject* leaves = SceneObject::Create("Leaves");
  leaves->transform().SetParent(&tree->transform(), false);
  leaves->AddComponent<platform::MeshRenderer>();
  tree->AddComponent<LODHelper>();
  Step();
  auto* group = tree->GetComponent<platform::LODGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->lodCount(), 1);
  EXPECT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 0.08f);
  EXPECT_EQ(group->GetLODs()[0].renderers.size(), 1u);
  // The helper does its work within one frame and removes only itself; the group it built stays on
  // the tree.
  EXPECT_EQ(tree->GetComponent<LODHelper>(), nullptr);

  // A delayed call runs once after its time of game time.
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->set_tag("MainCamera");
  eye->AddComponent<platform::Camera>();
  int calls = 0;
  // The payload 3 is added to the counter, so a final value of 3 proves a single call; a second
  // one would give 6.
  TimeTool::delayCall(
      0.5f, [&calls](const std::any& datas) { calls += std::any_cast<int>(datas); }, 3);
  Step(0.25f);
  EXPECT_EQ(calls, 0);
  // The total is now 0.75 s, a frame beyond the 0.5 s delay, which also leaves room for a wrongly
  // repeated call to show.
  Step(0.25f, 2);
  EXPECT_EQ(calls, 3);
}

TEST_F(EffectBehavioursTest, TheWalkerMovesByItsKeysAndStandsOnTheGround) {
  SceneObject* ground = SceneObject::Create("Ground");
  // The box is 1 high after scaling, so a centre at −0.5 puts its top at y = 0, where the walker
  // stands.
  ground->transform().set_position({0, -0.5f, 0});
  ground->transform().set_localScale({30, 1, 30});
  ground->AddComponent<platform::BoxCollider>();
  SceneObject* wall = SceneObject::Create("Wall");
  wall->transform().set_position({3, 1, 0});
  wall->AddComponent<platform::BoxCollider>();  // x from 2.5

  SceneObject* walker = SceneObject::Create("Walker");
  walker->AddComponent<platform::CharacterController>();
  auto* cruise = walker->AddComponent<CruiseTool>();
  cruise->speed = 4.0f;
  Step();
  EXPECT_EQ(CameraCtrl::cam_dis_set, 14.0f);
  EXPECT_EQ(walker->transform().position(), Vector3::zero());  // gravity stopped by the ground

  // Right (8) with no camera controller turning it: 4 units a second, stopped by the wall at x 2.
  cruise->setMoveState(CruiseTool::MOVE_STATE_MOVE_RIGHT);
  EXPECT_TRUE(cruise->moving());
  Step(0.25f);
  EXPECT_FLOAT_EQ(walker->transform().position().x, 1.0f);
  // Unhindered, four more frames would carry the walker to x = 5. It stops at 2, half a unit short
  // of the wall's face at 2.5.
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(walker->transform().position().x, 2.0f);
  EXPECT_EQ(walker->transform().position().y, 0.0f);
  EXPECT_GT(cruise->mixValue(), 0.0f);
  // The states are bit flags, and the new value replaces the old one: had the earlier right flag
  // remained, the walker would still be moving.
  cruise->setMoveState(CruiseTool::MOVE_STATE_MOVE_UP | CruiseTool::MOVE_STATE_MOVE_DOWN);
  EXPECT_FALSE(cruise->moving());  // forward and back cancel
}

}  // namespace
}  // namespace Vantor
