/*
 * Types into an InputField through the input queue and checks its text, its label with the caret,
 * its placeholder and who holds the focus. Focus is checked in three places that must agree: the
 * field, the static TextInput and the selected object of the EventSystem. The journal records each
 * change and each end of editing in order, so it also shows events that should not have happened.
 */
#include <gtest/gtest.h>

#include <string>

#include "InterfaceTestSupport.h"
#include "platform/input/TextInput.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Vantor::platform {
namespace {

// A field at (300, 300) with its text label and placeholder, a button at (700, 300); every change and end of
// editing is written to the journal.
class InputFieldTest : public InterfaceTest {
 protected:
  InputFieldTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Field", *canvas, {300, 300}, {400, 100});
    rect->sceneObject().AddComponent<Image>();
    field_ = rect->sceneObject().AddComponent<InputField>();
    label_ = MakeRect("Text", *rect, {200, 50}, {400, 100})->sceneObject().AddComponent<Text>();
    // Label and placeholder cover the whole field, so they must let the press through to it.
    label_->set_raycastTarget(false);
    hint_ = MakeRect("Placeholder", *rect, {200, 50}, {400, 100})->sceneObject().AddComponent<Text>();
    hint_->set_raycastTarget(false);
    field_->textComponent = Ref<Text>(label_);
    field_->placeholder = Ref<Graphic>(hint_);
    field_->onValueChanged().AddListener(
        Listener<void(std::string)>(ListenerKey("changed"), [this](std::string t) { journal_ += "change " + t + ";"; }));
    field_->onEndEdit().AddListener(
        Listener<void(std::string)>(ListenerKey("done"), [this](std::string t) { journal_ += "done " + t + ";"; }));
    MakeButton("Elsewhere", *canvas, {700, 300});
    Step();
  }
  // TextInput is static and outlives the fixture, so a test that ends with the field focused would
  // otherwise pass that on to the next.
  ~InputFieldTest() override { TextInput::Stop(); }

  void Type(const std::string& text) {
    // The whole string travels as one event; splitting it into characters is up to the field.
    input_.Push(InputEvent::Text(text));
    Step();
  }
  void Key(const char* name) {
    input_.Push(InputEvent::KeyDown(name));
    input_.Push(InputEvent::KeyUp(name));
    Step();
  }

  InputField* field_ = nullptr;
  Text* label_ = nullptr;
  Text* hint_ = nullptr;
  std::string journal_;
};

TEST_F(InputFieldTest, AFocusedFieldTakesTheTypingOneCharacterAtATimeAndReturnIsDone) {
  Type("lost");  // not focused: nothing
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(hint_->enabled());

  Click({300, 300});
  EXPECT_TRUE(field_->isFocused());
  EXPECT_TRUE(TextInput::fieldFocused());
  EXPECT_FALSE(hint_->enabled()) << "the placeholder gives way to the caret";
  EXPECT_EQ(label_->text(), "|");

  // The second character takes two bytes in UTF-8. Backspace must remove both, which is why the
  // journal returns to a plain "h".
  Type("h\xC3\xA9");
  Key("Backspace");
  Type("y");
  EXPECT_EQ(field_->text(), "hy");
  EXPECT_EQ(label_->text(), "hy|");
  EXPECT_EQ(journal_, "change h;change h\xC3\xA9;change h;change hy;");

  journal_.clear();
  // Both events are queued before one Step, so the field has to stop taking text in the middle of
  // handling them.
  input_.Push(InputEvent::KeyDown("Return"));
  input_.Push(InputEvent::Text("z"));  // after done: not taken
  Step();
  EXPECT_EQ(journal_, "done hy;");
  EXPECT_FALSE(field_->isFocused());
  EXPECT_FALSE(TextInput::fieldFocused());
  EXPECT_EQ(label_->text(), "hy");
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, APressElsewhereOrHidingTheFieldTakesTheFocusAway) {
  Click({300, 300});
  ASSERT_TRUE(field_->isFocused());
  Click({700, 300});
  EXPECT_FALSE(field_->isFocused());
  EXPECT_FALSE(TextInput::fieldFocused());
  EXPECT_EQ(clicks_, "Elsewhere;");
  Type("a");
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(hint_->enabled());

  Click({300, 300});
  Key("Backspace");  // on an empty text: no change
  // The journal has not been cleared since the start, so this also shows that losing the focus to
  // the other button reported no end of editing.
  EXPECT_EQ(journal_, "");
  field_->sceneObject().SetActive(false);
  EXPECT_FALSE(field_->isFocused());
  EXPECT_FALSE(TextInput::fieldFocused());
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, TheLimitCutsTypingAndAListenerMayChangeTheTextAgain) {
  field_->characterLimit = 3;
  // A listener that refuses digits by taking the last character off again.
  field_->onValueChanged().AddListener(Listener<void(std::string)>(ListenerKey("noDigits"), [this](std::string t) {
    // set_text raises onValueChanged again from inside this call. That ends after one round,
    // because "a" has no digit at its end.
    if (!t.empty() && t.back() >= '0' && t.back() <= '9') field_->set_text(t.substr(0, t.size() - 1));
  }));
  Click({300, 300});
  Type("a1bcd");
  EXPECT_EQ(field_->text(), "abc");
  // The journal listener was added first, so "a1" is noted before the digit is taken off and "a"
  // is noted again. The refused digit frees its place under the limit: b and c still fit, and d is
  // cut without a change event.
  EXPECT_EQ(journal_, "change a;change a1;change a;change ab;change abc;");
}

}  // namespace
}  // namespace Vantor::platform
