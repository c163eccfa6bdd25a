// The phone keyboard's field: typed changes reported once each, the limit, the done key submitting and
// clearing, and a keyboard closed otherwise submitting nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/TouchScreenKeyboard.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"
#include "ui/InputFieldMobile.h"

namespace Vantor {
namespace {

namespace pf = platform;
using Keyboard = pf::TouchScreenKeyboard;

// Both listeners append to lists, so a test can check how often something was reported as well as
// what. The keyboard is static, and hiding it at the end keeps it from staying open into the next
// test.
class InputFieldMobileTest : public pf::SceneTest {
 protected:
  InputFieldMobileTest() {
    field_ = pf::SceneObject::Create("Name")->AddComponent<InputFieldMobile>();
    field_->AddOnValueChangeListener([this](const std::string& text) { changes_.push_back(text); });
    field_->AddSubmitButClick([this](const std::string& text) { submits_.push_back(text); });
  }
  ~InputFieldMobileTest() override { Keyboard::Hide(); }

  InputFieldMobile* field_ = nullptr;
  std::vector<std::string> changes_, submits_;
};

TEST_F(InputFieldMobileTest, TypedTextIsReportedLimitedAndSubmittedByTheDoneKey) {
  field_->set_limitNum(4);
  field_->OpenKeyboard();
  EXPECT_TRUE(Keyboard::visible());
  EXPECT_EQ(pf::TouchScreenKeyboardType::ASCIICapable, Keyboard::type());
  Step();
  EXPECT_TRUE(changes_.empty()) << "nothing typed yet";
  // Stands for typing. The field notices the change when the scene steps.
  Keyboard::set_text("ab");
  // Two frames pass with the same text, and a field that reported by frame and not by change would
  // give "ab" twice.
  Step(1.0f / 60.0f, 2);
  EXPECT_EQ((std::vector<std::string>{"ab"}), changes_) << "once per change";
  Keyboard::set_text("abcdef");
  Step();
  EXPECT_EQ("abcd", field_->lastText());
  EXPECT_EQ("abcd", Keyboard::text()) << "the keyboard is cut to the limit too";

  Keyboard::Done();
  // Done is noticed here: the text is submitted first and then cleared.
  Step();
  EXPECT_EQ((std::vector<std::string>{"abcd"}), submits_);
  EXPECT_EQ("", field_->lastText());
  EXPECT_FALSE(field_->keyboardOpen());

  // A negative limit is stored as 0.
  field_->set_limitNum(-3);
  EXPECT_EQ(0, field_->limitNum());
}

// Hiding the keyboard without the done key submits nothing and keeps the text, which the next
// opening puts back on the keyboard.
TEST_F(InputFieldMobileTest, AKeyboardClosedOtherwiseKeepsTheTextAndOpensWithIt) {
  field_->OpenKeyboard();
  Keyboard::set_text("hi");
  Step();
  Keyboard::Hide();
  Step();
  EXPECT_TRUE(submits_.empty());
  EXPECT_EQ("hi", field_->lastText());
  field_->OpenKeyboard();
  EXPECT_EQ("hi", Keyboard::text());
}

}  // namespace
}  // namespace Vantor
