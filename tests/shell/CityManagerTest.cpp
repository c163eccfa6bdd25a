// The city root and background on a small scene of their own: windows from a stand-in loader, stage records
// and the bridge's events captured.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/GlobalWindowManager.h"
#include "platform/framework/Messenger.h"
#include "platform/input/TouchGestures.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "play/GemManager.h"
#include "shell/CityBackground.h"
#include "shell/CityManager.h"
#include "shell/SceneBase.h"
#include "shell/StartupSdk.h"
#include "shell/WindowsUtils.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

namespace pf = platform;
using Done = std::function<void(const pf::Template*)>;

// Writes both SDK channels into one borrowed list, so a test can check their order together; an
// analytics call with key "a" and value "1" is stored as "analytics a=1".
class EventSdk : public StartupSdk {
 public:
  // Must be set before the object is installed, because both overrides dereference it without a
  // check.
  std::vector<std::string>* events = nullptr;
  void LogAttributionSDKEvent(const std::string& key) override { events->push_back("attribution " + key); }
  void LogAnalyticsSDKEvent(const std::string& key, const std::string& value) override {
    events->push_back("analytics " + key + "=" + value);
  }
};

// The loader, the stage callback and the SDK all point into this fixture, so the destructor body
// takes them down while the members they write to still exist.
class CityManagerTest : public pf::SceneTest {
 protected:
  CityManagerTest() {
    WindowsUtils::Reset();
    // The loader answers before it returns, so a window request needs no extra frame for its
    // template. Each request is recorded, repeats included, which lets a test check both the order
    // and the number of loads.
    WindowsUtils::viewLocator().SetTemplateLoader([this](const std::string& name, Done done) {
      loads.push_back(name);
      auto& slot = templates[name];
      // A template is built once per path and named after the last segment:
      // "Assets/ArtRes/UI/Prefab/MarrowickCityHUD" gives "MarrowickCityHUD". For a name without a
      // slash, rfind returns npos, adding 1 wraps to 0, and the whole name is used.
      if (!slot) slot = pf::Template::FromJson({{"name", name.substr(name.rfind('/') + 1)}}, name);
      done(slot.get());
    });
    auto sdk = std::make_unique<EventSdk>();
    sdk->events = &events;
    StartupSdk::Install(std::move(sdk));
    SceneHost::Current().postStageLog = [this](int32_t stage, int32_t sub) { stages.emplace_back(stage, sub); };
    pf::TouchGestures::Reset();
  }
  ~CityManagerTest() override {
    WindowsUtils::Reset();
    StartupSdk::Install(nullptr);
    SceneHost::Reset();
    pf::TouchGestures::Reset();
  }

  /// The city's root: the window framework's canvas, the root object with its "GemManager" child.
  CityManager* MakeCity(bool withWindowManager = true) {
    // The window manager has to exist before CityManager is added, since the root looks for it as
    // soon as the component is attached. For the same reason the component comes last, after the
    // child is in place.
    if (withWindowManager) pf::SceneObject::Create("Canvas - MasterCanvas")->AddComponent<pf::GlobalWindowManager>();
    pf::SceneObject* root = pf::SceneObject::Create("CityRoot");
    pf::SceneObject* board = pf::SceneObject::Create("GemManager");
    board->transform().SetParent(&root->transform(), false);
    return root->AddComponent<CityManager>();
  }

  // Owns the templates by full path; the loader hands out bare pointers, so entries stay here
  // until the fixture goes.
  std::map<std::string, std::unique_ptr<pf::Template>> templates;
  std::vector<std::string> loads;
  std::vector<std::string> events;
  std::vector<std::pair<int32_t, int32_t>> stages;
};

TEST_F(CityManagerTest, InitOpensTheTipsThenTheMainWindowAndAnnouncesTheGame) {
  CityManager* city = MakeCity();
  ASSERT_EQ(city, CityManager::Instance());
  EXPECT_TRUE(pf::TouchGestures::options().multiTouchEnabled);
  EXPECT_FLOAT_EQ(0.2f, pf::TouchGestures::options().longTapTime);
  EXPECT_FLOAT_EQ(5.0f, pf::TouchGestures::options().stationaryTolerance);
  int enterGame = 0;
  // Subscribed before Init starts so the announcement cannot be missed. The handle is declared
  // after the counter it captures by reference, so it is destroyed first.
  pf::ScopedSubscription heard = pf::Messenger::Default().Subscribe("EnterGame", [&] { ++enterGame; });

  pf::Task<void> init = city->Init();
  Step(1.0f / 60.0f, 5);
  ASSERT_TRUE(init.isDone());
  EXPECT_FALSE(init.isFaulted());
  EXPECT_EQ((std::vector<std::string>{"Assets/GameResources/UI/prefab/TipsPopup/ScrollTipsPopup",
                                      "Assets/ArtRes/UI/Prefab/MarrowickCityHUD"}),
            loads);
  // Pairs of stage and sub-stage in the order reported: Init passes through 7/0, 7/1 and 7/2, each
  // exactly once.
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{7, 0}, {7, 1}, {7, 2}}), stages);
  EXPECT_EQ(1, enterGame);
  EXPECT_EQ(50, pf::Time::targetFrameRate());
  EXPECT_EQ(WindowsUtils::mainContainer(), city->WinContainer());
  // No loading screen: no "loading_end".
  EXPECT_TRUE(events.empty());
  EXPECT_LT(log_.entries().size(), 1000u);
  // -1 means the line was not found. The first text is compared whole, so the longer finish line
  // cannot pass for it; the finish line is matched by prefix because a varying timestamp follows.
  int initLine = -1, finishLine = -1;
  for (size_t i = 0; i < log_.entries().size(); ++i) {
    const std::string& text = log_.entries()[i].text;
    if (text == "CityManager init") initLine = static_cast<int>(i);
    if (text.rfind("CityManager init finish Timestamp:", 0) == 0) finishLine = static_cast<int>(i);
  }
  EXPECT_GE(initLine, 0);
  EXPECT_GT(finishLine, initLine);
  // The board controller was added to the child, which then refuses a level window in the menu.
  ASSERT_NE(nullptr, GemManager::Instance());
  // Comparing addresses shows that the controller sits on the child itself, not on another object
  // of the same name.
  EXPECT_EQ(&city->transform().Find("GemManager")->sceneObject(), &GemManager::Instance()->sceneObject());
}

TEST_F(CityManagerTest, AChildThatHasItsBoardControllerKeepsIt) {
  CityManager* city = MakeCity();
  pf::SceneObject& board = city->transform().Find("GemManager")->sceneObject();
  // Added before Init, so the count of one below shows that Init looks for an existing controller
  // before adding its own.
  GemManager* own = board.AddComponent<GemManager>();
  pf::Task<void> init = city->Init();
  Step(1.0f / 60.0f, 5);
  ASSERT_TRUE(init.isDone());
  EXPECT_EQ(1u, board.GetComponents<GemManager>().size());
  EXPECT_EQ(own, board.GetComponent<GemManager>());
  EXPECT_EQ(nullptr, own->hintItem) << "no template was loaded for it";
}

TEST_F(CityManagerTest, WithoutTheWindowManagerTheRootStopsBeforeTheGestures) {
  MakeCity(false);
  // Checked without stepping a frame: the message is logged while the component is being added.
  // Either an exception entry or a plain one is accepted.
  EXPECT_TRUE(log_.Contains(pf::LogType::Exception, "Not found the GlobalWindowManager.") ||
              log_.Contains("Not found the GlobalWindowManager."));
  EXPECT_FALSE(pf::TouchGestures::options().multiTouchEnabled);
  EXPECT_NE(nullptr, CityManager::Instance()) << "the instance is set first";
}

TEST_F(CityManagerTest, CullingBitsTakeTheLayerModulo32) {
  pf::LayerMask::SetLayerName(9, "City");
  pf::SceneObject* holder = pf::SceneObject::Create("Cam");
  auto* camera = holder->AddComponent<pf::Camera>();
  // Starting from an empty mask makes every expected value exact: bit 9 alone is 0x200, and bit 31
  // added to it gives 0x80000200.
  camera->set_cullingMask(0);
  CityManager::AddCameraCullingMaskLayer(camera, "City");
  EXPECT_EQ(1 << 9, camera->cullingMask());
  CityManager::AddCameraCullingMaskLayer(camera, "NoSuchLayer");  // layer -1: bit 31
  EXPECT_EQ(static_cast<int32_t>(0x80000200u), camera->cullingMask());
  // Removal clears just the named layer's bit, so 0x80000200 becomes 0x80000000 and bit 31 stays.
  CityManager::SubCameraCullingMaskLayer(camera, "City");
  EXPECT_EQ(static_cast<int32_t>(0x80000000u), camera->cullingMask());
  CityManager::SubCameraCullingMaskLayer(camera, "NoSuchLayer");
  EXPECT_EQ(0, camera->cullingMask());
  // Layer names are shared between tests, so the name given to layer 9 is dropped here. The checks
  // above are EXPECTs, which do not return early, so a failed one still reaches this line.
  pf::LayerMask::Reset();
}

TEST_F(CityManagerTest, AScreenPointMeetsTheGroundOrGivesZero) {
  pf::SceneObject* eye = pf::SceneObject::Create("Main Camera");
  eye->set_tag("MainCamera");
  eye->transform().set_position({0.0f, 0.0f, -10.0f});
  auto* camera = eye->AddComponent<pf::Camera>();
  camera->set_orthographic(true);
  // A miss gives the same value as a real hit at the origin. The box added next is therefore met
  // at z -0.5, which cannot be confused with a miss.
  EXPECT_EQ(pf::Vector3::zero(), CityManager::ScreenPosToSceenPos(540.0f, 960.0f)) << "empty sky";
  pf::SceneObject* ground = pf::SceneObject::Create("Ground");
  ground->AddComponent<pf::BoxCollider>()->set_size({100.0f, 100.0f, 1.0f});
  // The screen's centre looks straight down the camera's axis onto the near face of the box, at z -0.5.
  const pf::Vector3 hit = CityManager::ScreenPosToSceenPos(540.0f, 960.0f);
  EXPECT_NEAR(0.0f, hit.x, 1e-4f);
  EXPECT_NEAR(0.0f, hit.y, 1e-4f);
  EXPECT_NEAR(-0.5f, hit.z, 1e-4f);
}

class CityBackgroundTest : public pf::SceneTest {
 protected:
  // The child and its renderer are in place before CityBackground is added, so they are there for
  // it to find. The sprites have no texture; the tests tell them apart by address.
  CityBackgroundTest() {
    pf::SceneObject* root = pf::SceneObject::Create("CityBackground");
    scaled = pf::SceneObject::Create("ScriptScale");
    scaled->transform().SetParent(&root->transform(), false);
    renderer = scaled->AddComponent<pf::SpriteRenderer>();
    background = root->AddComponent<CityBackground>();
    firstOwned = pf::Sprite::Create(nullptr, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f, "first");
    secondOwned = pf::Sprite::Create(nullptr, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f, "second");
    first = firstOwned.get();
    second = secondOwned.get();
  }
  pf::SceneObject* scaled = nullptr;
  pf::SpriteRenderer* renderer = nullptr;
  CityBackground* background = nullptr;
  std::unique_ptr<pf::Sprite> firstOwned, secondOwned;
  pf::Sprite* first = nullptr;
  pf::Sprite* second = nullptr;
};

TEST_F(CityBackgroundTest, TypeOneHidesTheScaledRendererAndKeepsItsSprite) {
  ASSERT_EQ(background, CityBackground::Instance());
  // For each type: whether the scaled child stays active, and which alignment kind is reported.
  struct Case {
    int32_t type;
    bool shown;
    BGAlignmentType kind;
  };
  const Case cases[] = {{0, true, BGAlignmentType::ScriptScale},
                        {1, false, BGAlignmentType::TileImage},
                        {2, true, BGAlignmentType::ScriptScale},
                        {-1, true, BGAlignmentType::ScriptScale}};
  for (const Case& c : cases) {
    // Puts every case back to a visible child showing the first sprite. Without this, the type 0
    // case would leave the second sprite in the renderer, and the type 1 case could not show that
    // it left the renderer untouched.
    background->SetBackgroud(first, 0);
    background->SetBackgroud(second, c.type);
    EXPECT_EQ(c.shown, scaled->activeSelf()) << c.type;
    EXPECT_EQ(c.kind, background->curBgType()) << c.type;
    EXPECT_EQ(second, background->curSprite()) << c.type;
    // For type 1 the current sprite is already the second while the hidden renderer still holds
    // the first; for 0, 2 and -1 both are the second.
    EXPECT_EQ(c.shown ? second : first, renderer->sprite()) << c.type;
  }
}

TEST_F(CityBackgroundTest, MissingConfigurationAndMapsLeaveTheBackgroundAlone) {
  // Gives the renderer a known sprite, so the failed configuration load can be seen to change
  // nothing.
  background->SetBackgroud(first, 0);
  EXPECT_FALSE(background->SetGameBg("Assets/NoSuchFolder"));
  EXPECT_EQ(first, renderer->sprite());
  background->LoadCity();  // the map's template is not in this scene's content
  EXPECT_EQ(nullptr, background->cityGo());
}

}  // namespace
}  // namespace Vantor::test
