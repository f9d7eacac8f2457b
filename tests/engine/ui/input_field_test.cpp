/*
 * Checks which typed text a field accepts while it is being edited, and how its label shows the
 * result.
 */
#include "engine/ui/input_field.h"

#include "support/engine_test.h"

namespace {

class InputFieldTest : public EngineTest {
protected:
    InputFieldTest() {
        LoadScene(R"(
Screen:
  Canvas: {}
  children:
    Field:
      UiRect: {size: [400, 80]}
      Image: {}
      InputField: {label: Label}
      children:
        Label: {UiRect: {anchors: stretch}, Text: {richText: false}}
)");
    }

    static void Type(std::string text) {
        Input::Feed(TextInput{std::move(text)});
        Frames();
    }

    static constexpr Vec2 kOnField{640, 360};
};

TEST_F(InputFieldTest, TakesTypingFromAPressUntilEnterOrAPressElsewhere) {
    Type("early");
    TapAt(kOnField);
    // Backspace must take a whole character: я is two bytes in UTF-8, and removing one would leave
    // broken text.
    Type("aяя");
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    Type("late");
    // A new press goes on from the text already there instead of clearing it.
    TapAt(kOnField);
    Type("!");
    TapAt({5, 5});
    Type("later");
    EXPECT_EQ(Get<InputField>("Field")->text, "aя!");
    EXPECT_EQ(Get<Text>("Label")->text, "aя!");
}

TEST_F(InputFieldTest, APinTakesDigitsOnlyAndNeverShowsThem) {
    Get<InputField>("Field")->content = InputField::Content::Pin;
    TapAt(kOnField);
    // Backspace on the empty field must do no harm.
    PressKey(Key::Backspace);
    Type("0a4-2 7");
    // The digits are kept as text, so the leading zero stays.
    EXPECT_EQ(Get<InputField>("Field")->text, "0427");
    EXPECT_EQ(Get<Text>("Label")->text, "****");
}

} // namespace
