// A template keeps its prepared form, and with it the shelf of its freed copies, while its name stays the same
// text, however it was given; a new name is a new form, with a shelf of its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class RenamedTemplateTest : public SceneTest {
 protected:
  // One copy made and freed at once; the frame's end puts it on the template's shelf.
  void MakeAndFree(const Template& source) {
    SceneObject* copy = source.Instantiate(nullptr);
    ASSERT_NE(copy, nullptr);
    DestroyImmediate(copy);
    Step();
  }
};

TEST_F(RenamedTemplateTest, TheShelfStaysWhileTheNameReadsTheSame) {
  struct Case {
    const char* rename;  // null: not renamed
    bool lasting;        // the new name given as a lasting text
    size_t sparesAfter;  // spares the shelf holds after the rename (one freed copy before)
  };
  const Case cases[] = {
      {nullptr, false, 1},
      // The same text given again: as a name of its own, or as a lasting text.
      {"Gem", false, 1},
      {"Gem", true, 1},
      // Another text: a new form, whose shelf holds nothing yet.
      {"Stone", false, 0},
      {"Stone", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rename != nullptr ? c.rename : "not renamed");
    auto piece = Template::FromJson({{"name", "Gem"}, {"children", {{{"name", "item"}}}}}, "Gem");
    ASSERT_NE(piece, nullptr);
    MakeAndFree(*piece);
    ASSERT_EQ(piece->SpareCopies(), 1u);
    if (c.rename != nullptr) {
      if (c.lasting)
        piece->set_lastingName(Object::LastingName(c.rename));
      else
        piece->set_name(c.rename);
    }
    EXPECT_EQ(piece->SpareCopies(), c.sparesAfter);
    // A copy reads the same either way: named after the document's root.
    SceneObject* copy = piece->Instantiate(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Gem(Clone)");
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0)->sceneObject().name(), "item");
    DestroyImmediate(copy);
    Step();
  }
}

}  // namespace
}  // namespace Vantor::platform
