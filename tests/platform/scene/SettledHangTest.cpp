#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "platform/scene/SettledHang.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;
using test::Probe;

class SettledHangTest : public SceneTest {
 protected:
  SettledHangTest() { Journal().clear(); }
};

// A new piece with its component woken, hung under a board: the hooks it hears and where it ends up.
TEST_F(SettledHangTest, HangsAsSetParentDoes) {
  struct Case {
    const char* name;
    bool boardActive;
    bool pieceActive;
    std::vector<std::string> hooks;  // heard by the hang
    bool activeAfter;
  };
  const Case cases[] = {
      {"active board, active piece", true, true, {}, true},
      {"hidden board, active piece", false, true, {"Piece.OnDisable"}, false},
      {"active board, hidden piece", true, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* board = SceneObject::Create("Board");
    SceneObject* first = SceneObject::Create("First");
    first->transform().SetParent(&board->transform(), false);
    board->SetActive(c.boardActive);
    SceneObject* piece = SceneObject::Create("Piece");
    piece->AddComponent<Probe>();
    piece->SetActive(c.pieceActive);
    piece->transform().set_localPosition({1.0f, 2.0f, 0.0f});
    Journal().clear();

    HangSettledTree(piece->transform(), &board->transform());

    EXPECT_EQ(Journal(), c.hooks);
    EXPECT_EQ(piece->activeInHierarchy(), c.activeAfter);
    ASSERT_EQ(board->transform().childCount(), 2);
    EXPECT_EQ(board->transform().GetChild(1), &piece->transform());  // the last child
    EXPECT_EQ(piece->transform().localPosition().y, 2.0f);          // the local placement is kept
    DestroyImmediate(board);
  }
}

}  // namespace
}  // namespace Vantor::platform
