/*
 * Types into a text field through the event system and checks the stored text, the displayed text
 * and the two end callbacks. Each test first gives the field focus, by a tap or by
 * ActivateInputField, then feeds text and keys with Type and Press. The fixture collects what
 * onEndEdit and onSubmit report in two separate lists, so the tests can tell an edit that merely
 * ended from one that was submitted.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto r = Make("Field", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {600, 100}});
    r->Owner().AddComponent<Graphic>();
    field = r->Owner().AddComponent<InputField>();
    field->textComponent = Make("Text", r)->Owner().AddComponent<UiText>();
    field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
    field->onSubmit.Add([this](const std::string& s) { submitted.push_back(s); });
  }
  static void Type(const std::string& text) {
    InputEvent e;
    e.kind = InputEventKind::TextInput;
    e.text = text;
    EventSystem::Feed(e);
  }
  static void Press(Key key) {
    InputEvent e;
    e.kind = InputEventKind::KeyDown;
    e.key = key;
    EventSystem::Feed(e);
  }
  Ref<InputField> field;
  std::vector<std::string> ended;
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEnterEndsTheEdit) {
  Type("lost");
  EXPECT_EQ(field->Text(), "");
  Tap(Screen(540, 960));
  EXPECT_TRUE(field->IsFocused());
  Type("Zoë 战");
  // The last character takes three bytes in UTF-8; removing a single byte would leave broken text
  // behind.
  Press(Key::Backspace);  // one character, not one byte
  EXPECT_EQ(field->Text(), "Zoë ");
  EXPECT_EQ(field->textComponent->Text(), "Zoë ");
  Press(Key::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë "}));
  EXPECT_EQ(submitted, (std::vector<std::string>{"Zoë "}));
  // Enter took the focus away, so this text is ignored just like the first.
  Type("more");
  EXPECT_EQ(field->Text(), "Zoë ");
}

TEST_F(InputFieldTest, AnEditEndedOtherwiseThanByEnterIsNoSubmit) {
  field->ActivateInputField();
  Type("draft");
  // Deactivating the object ends the edit: the text typed so far is reported to onEndEdit but not
  // to onSubmit.
  field->Owner().SetActive(false);
  EXPECT_EQ(ended, (std::vector<std::string>{"draft"}));
  EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, ContentRulesFilterWhatIsTyped) {
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  field->ActivateInputField();
  // The letter and the line break are dropped without using up the limit: -, 1, 2 and 3 fill the
  // four places, and 4 and 5 no longer fit.
  Type("-1a2\n345");
  EXPECT_EQ(field->Text(), "-123");
  field->contentType = InputField::ContentType::Password;
  field->SetText("abc");
  EXPECT_EQ(field->Text(), "abc");
  // Only the display is masked, one bullet per character; Text() still returns what was set.
  EXPECT_EQ(field->textComponent->Text(), "•••");
}

}  // namespace
}  // namespace engine::testing
