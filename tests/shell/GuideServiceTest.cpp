// The tutorial service: anchors and their key clashes, the end of a step, the scripts' events, the allowed
// input, and pieces lifted above the mask on a small board.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "play/PlayServices.h"
#include "shell/GuideNode.h"
#include "shell/GuideService.h"
#include "support/SceneFixture.h"
#include "tests/play/PlayFixture.h"

namespace Vantor::test {
namespace {

using platform::LogType;
using platform::Messenger;
using platform::SceneObject;
using platform::Vector4;

/// Records what the service publishes on one topic.
template <typename T>
struct Heard {
  // The handler writes through this, so a Heard must stay where it was built for as long as it is
  // subscribed.
  explicit Heard(const std::string& topic)
      : subscription(Messenger::Default().Subscribe<T>(topic, [this](const T& value) { values.push_back(value); })) {}
  // Declared before the subscription, so the list exists before a message can arrive and outlives
  // the subscription on destruction.
  std::vector<T> values;
  platform::ScopedSubscription subscription;
};

class GuideServiceTest : public platform::SceneTest {
 protected:
  // The guide is a member of the test while the container is shared, so the destructor unregisters
  // it before the member is destroyed.
  GuideServiceTest() { PlayServices::Container().Register<IGuideService>(&guide); }
  ~GuideServiceTest() override { PlayServices::Container().Unregister<IGuideService>(); }

  // Creates an object with an anchor on it. The parent is set before the component is added. On a
  // key clash the node's key differs from the one passed in, so read it back with GuideKey().
  GuideNodeBase* Node(const std::string& key, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(key);
    if (parent != nullptr) object->transform().SetParent(&parent->transform(), false);
    GuideNodeBase* node = object->AddComponent<GuideNodeBase>();
    node->SetGuideKey(key);
    return node;
  }

  GuideService guide;
};

TEST_F(GuideServiceTest, AKeyAlreadyTakenGetsCloneAppendedOnEachClash) {
  GuideNodeBase* first = Node("shop");
  GuideNodeBase* second = Node("shop");
  // For the third node both "shop" and "shopclone" are taken, so the suffix is appended twice.
  GuideNodeBase* third = Node("shop");
  EXPECT_EQ("shop", first->GuideKey());
  EXPECT_EQ("shopclone", second->GuideKey());
  EXPECT_EQ("shopcloneclone", third->GuideKey());
  EXPECT_EQ(first, guide.GetGuideNode("shop"));
  EXPECT_EQ(second, guide.GetGuideNode("shopclone"));
  EXPECT_EQ(third, guide.GetGuideNode("shopcloneclone"));

  // Destroying a node releases only its own key; the node that holds "shop" is still found.
  platform::DestroyImmediate(&second->sceneObject());
  EXPECT_EQ(nullptr, guide.GetGuideNode("shopclone"));
  EXPECT_EQ(first, guide.GetGuideNode("shop"));
}

TEST_F(GuideServiceTest, ANodeRisesToOrderFiveThousandAndComesBackOneAboveItsParentCanvas) {
  SceneObject* window = SceneObject::Create("window");
  window->AddComponent<platform::Canvas>()->set_sortingOrder(40);
  GuideNodeBase* button = Node("play", window);
  GuideNodeBase* other = Node("quit", window);

  // The button has no canvas of its own, so raising it adds one that overrides the sorting. Its
  // neighbour "quit" shows that only the named node is touched.
  guide.LuaGuidePostEventToGame("UIGuideNodeUp", "play", "", "");
  auto* canvas = button->sceneObject().GetComponent<platform::Canvas>();
  ASSERT_NE(nullptr, canvas);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(5000, canvas->sortingOrder());
  EXPECT_EQ(nullptr, other->sceneObject().GetComponent<platform::Canvas>());

  // The canvas added before is still there and gets a new order: the window's 40 plus 1 is 41.
  guide.LuaGuidePostEventToGame("UIGuideNodeDown", "play", "", "");
  EXPECT_EQ(41, canvas->sortingOrder());
}

TEST_F(GuideServiceTest, StopStillWhileWaitingForTheEndStartsTheEndStepOnceAndSwallowsTheRest) {
  Heard<Vector4> starts("StartGuide");
  std::vector<std::string> events;
  guide.AddGamePostEventToGuid([&](const std::string& type, const std::string& id, const std::string& p1,
                                   const std::string& p2) { events.push_back(type + "|" + id + "|" + p1 + "|" + p2); });

  // Starts step 4 with input code 1, which is Click; the four numbers are published unchanged on
  // "StartGuide".
  guide.GuideToTriggerEnablee(4, 1, {1, 2, 3, 4});
  EXPECT_EQ(GuideState::StartGuide, guide.GetCurGuideState());
  EXPECT_EQ(OperationType::Click, guide.GetOperationType());
  // The scripts get the step's id in second place, followed by the first two arguments: "a", "b",
  // "c" become "4|a|b", and "c" does not reach them.
  guide.GamePostEventToGuid("StopStill", "a", "b", "c");  // not waiting yet: only the scripts hear it
  // Moves the step to WaiteEnd; only from there does a StopStill start the end step.
  guide.GamePostEventToGuid("EndGameOperation", "", "", "");
  EXPECT_EQ(GuideState::WaiteEnd, guide.GetGuideState());
  guide.GamePostEventToGuid("StopStill", "", "", "");
  // Of the two StopStill events posted while waiting, one reaches the scripts, and a single end
  // step of four twelves is published.
  guide.GamePostEventToGuid("StopStill", "", "", "");

  EXPECT_EQ((std::vector<Vector4>{{1, 2, 3, 4}, {12, 12, 12, 12}}), starts.values);
  EXPECT_EQ((std::vector<std::string>{"StopStill|4|a|b", "EndGameOperation|4||", "StopStill|4||"}), events);

  // Step 5 publishes its own start and its own end, which brings the list from 2 to 4. The end
  // step is thus limited to once per step, not once per service.
  guide.GuideToTriggerEnablee(5, 3, {0, 0, 1, 1});  // a new step may end again
  guide.GamePostEventToGuid("EndGameOperation", "", "", "");
  guide.GamePostEventToGuid("StopStill", "", "", "");
  EXPECT_EQ(4u, starts.values.size());
}

TEST_F(GuideServiceTest, TheWheelTargetNeedsExactlyTwoIntegers) {
  Heard<platform::Vector2Int> wheel("SetWheelTarget");
  // Of the six texts only "3;4" and "-2;7" split into exactly two whole numbers. The others
  // publish nothing, rather than a partly filled target.
  for (const char* text : {"3;4", "3", "1;2;3", "a;b", "", "-2;7"})
    guide.LuaGuidePostEventToGame("SetWheelTarget", text, "", "");
  ASSERT_EQ(2u, wheel.values.size());
  EXPECT_EQ(3, wheel.values[0].x);
  EXPECT_EQ(4, wheel.values[0].y);
  EXPECT_EQ(-2, wheel.values[1].x);
  EXPECT_EQ(7, wheel.values[1].y);
}

TEST_F(GuideServiceTest, TheAllowedInputTakesZeroToThreeAndElevenAndKeepsItselfOtherwise) {
  struct Case {
    int32_t code;
    OperationType after;
  };
  EXPECT_EQ(OperationType::AllOp, guide.GetOperationType());
  // The order of the cases matters, since a refused code keeps what the case before it set: 7
  // leaves Click, while -1 and 4 leave Swape. Codes 3 and 11 both give AllOp.
  for (const Case& c : {Case{1, OperationType::Click}, Case{7, OperationType::Click}, Case{0, OperationType::None},
                        Case{11, OperationType::AllOp}, Case{2, OperationType::Swape}, Case{-1, OperationType::Swape},
                        Case{4, OperationType::Swape}, Case{3, OperationType::AllOp}}) {
    guide.SetOperationType(c.code);
    EXPECT_EQ(c.after, guide.GetOperationType()) << c.code;
  }
}

TEST_F(GuideServiceTest, TheGuideSwitchesAndTheLevelsOwnGuide) {
  Heard<std::string> ends("GuideEnd");
  // GetIsEndAll is the opposite of the switch: with a guide present, not everything has ended.
  guide.SetIsHasGuide(true);
  EXPECT_FALSE(guide.GetIsEndAll());
  guide.SetIsHasGuide(false);
  EXPECT_TRUE(guide.GetIsEndAll());

  // The scripts decide by level number whether there is a guide; here only level 3 has one.
  guide.RegisterGetCurLvHasGuideFunc([](int32_t level) { return level == 3; });
  guide.InitCurLvGuide(3);
  EXPECT_FALSE(guide.GetIsEndAll());
  guide.InitCurLvGuide(4);
  EXPECT_TRUE(guide.GetIsEndAll());
  guide.InitCurLvGuide();
  EXPECT_TRUE(log_.Contains(LogType::Error, "=======检查一下接口========"));

  // The input is narrowed to Click first, so that the return to AllOp by EndAllGuide can be seen.
  guide.SetOperationType(1);
  guide.EndAllGuide();
  EXPECT_EQ(OperationType::AllOp, guide.GetOperationType());
  EXPECT_EQ((std::vector<std::string>{""}), ends.values);
}

class GuideBoardTest : public testing::PlayTest {
 protected:
  // The guide is registered before the level starts, so it is already in the container while the
  // board is being built.
  GuideBoardTest() {
    PlayServices::Container().Register<IGuideService>(&guide);
    AddLevel(1, testing::LevelDoc(testing::kOneMatch, 10, {{1, 3}}));
    StartLevel(1);
  }
  ~GuideBoardTest() override {
    PlayServices::Container().Unregister<IGuideService>();
    // The hook is static and a test may fill it with a lambda that refers to its own locals, so it
    // must not outlive the test.
    GuideService::wizardBodyLift() = nullptr;
  }

  /// The lifted pieces of the board, by cell ("column,row").
  std::set<std::string> Lifted() {
    std::set<std::string> cells;
    for (int32_t c = 0; c < controller().ColumnNum(); ++c)
      for (int32_t r = 0; r < controller().RowNum(); ++r)
        if (Gemstone* piece = controller().GetGemstone(c, r, false, false); piece != nullptr && piece->isNewGuideLock())
          cells.insert(std::to_string(c) + "," + std::to_string(r));
    return cells;
  }

  GuideService guide;
};

TEST_F(GuideBoardTest, PiecesOfTheTypeAreLiftedInTheAreaOrOnTheWholeBoardAndPutBack) {
  // The line of three stands on one row with a gap at column 2: find the row and the pieces' type.
  int32_t lineRow = -1;
  // Looks for a row whose columns 0, 1 and 3 hold one type. If no row fits, lineRow stays -1 and
  // the assertion below stops the test.
  for (int32_t r = 0; r < controller().RowNum(); ++r) {
    Gemstone* a = controller().GetGemstone(0, r, false, false);
    Gemstone* b = controller().GetGemstone(3, r, false, false);
    if (a != nullptr && b != nullptr && a->gemstoneType() == b->gemstoneType() &&
        controller().GetGemstone(1, r, false, false)->gemstoneType() == a->gemstoneType())
      lineRow = r;
  }
  ASSERT_GE(lineRow, 0);
  const std::string row = std::to_string(lineRow);
  const int32_t type = static_cast<int32_t>(controller().GetGemstone(0, lineRow, false, false)->gemstoneType());
  int wizardLifts = 0;
  GuideService::wizardBodyLift() = [&](Gemstone&, bool) { return ++wizardLifts > 0; };

  // Five numbers are the type, then the area's first column, first row, width and height. A width
  // of 2 from column 0 covers columns 0 and 1, so the piece in column 3 stays down.
  guide.LuaGuidePostEventToGame("NewItemGuide", std::to_string(type) + ";0;" + row + ";2;1", "", "");
  EXPECT_EQ((std::set<std::string>{"0," + row, "1," + row}), Lifted());
  EXPECT_EQ(2u, guide.guideTopGmestons().size());
  guide.LuaGuidePostEventToGame("EndNewItemGuide", "", "", "");
  EXPECT_TRUE(Lifted().empty());
  EXPECT_TRUE(guide.guideTopGmestons().empty());

  // The type alone means the whole board, so the piece in column 3 is lifted as well.
  guide.LuaGuidePostEventToGame("NewItemGuide", std::to_string(type), "", "");
  EXPECT_EQ((std::set<std::string>{"0," + row, "1," + row, "3," + row}), Lifted());
  guide.LuaGuidePostEventToGame("EndNewItemGuide", "", "", "");
  EXPECT_TRUE(Lifted().empty());
  EXPECT_EQ(0, wizardLifts);  // only the wizard's view lifts its body

  // A type that no piece on the board has is reported in the log as an error.
  guide.LuaGuidePostEventToGame("NewItemGuide", "999", "", "");
  EXPECT_TRUE(log_.Contains(LogType::Error, "找到引导的珠子类型:999"));
  guide.LuaGuidePostEventToGame("NewItemGuide", std::to_string(type) + ";0;0", "", "");  // three numbers: nothing
  EXPECT_TRUE(Lifted().empty());
}

TEST_F(GuideBoardTest, APiecesPositionAndItsLowerLeftCornerFollowTheScreensShape) {
  // The controller takes column and then row, the guide takes row and then column: (1, 2) here and
  // (2, 1) below are the same cell.
  Gemstone* piece = controller().GetGemstone(1, 2, false, false);
  ASSERT_NE(nullptr, piece);
  const platform::Vector3 at = piece->transform().position();
  EXPECT_EQ(at, guide.GetGemPosToGuide(2, 1));
  // The lookup also leaves the piece it found in TempGem.
  EXPECT_EQ(piece, guide.TempGem());
  EXPECT_EQ(platform::Vector3(0, 0, 0), guide.GetGemPosToGuide(2, 9));
  EXPECT_EQ(platform::Vector3(0, 0, 0), guide.GetGemLeftBottomPosToGuide(2, 9));

  struct Case {
    int32_t width, height;
    float d;  // min(width / height / 0.5625, 1) * 0.6
  };
  // 1080 by 1920 is exactly 0.5625, so the factor is 1 and d is 0.6. The wide screen gives about
  // 3.16, cut to 1. 540 by 1920 is 0.28125, half of 0.5625, so d is 0.3.
  for (const Case& c : {Case{1080, 1920, 0.6f}, Case{1920, 1080, 0.6f}, Case{540, 1920, 0.3f}}) {
    platform::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(platform::Vector3(at.x - c.d, at.y - c.d, at.z), guide.GetGemLeftBottomPosToGuide(2, 1)) << c.width;
  }
}

}  // namespace
}  // namespace Vantor::test
