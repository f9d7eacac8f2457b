/*
 * Turns typed characters into edits at the end of `text` while the field is selected and
 * interactable, and shows the result in the label. Update takes the input and LateUpdate rewrites
 * the label, so text set by typing or by code during Update is picked up in that same pass.
 */
#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

} // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text)("content", content)("label", label);
}

void InputField::Update() {
    if (!IsBeingTypedIn()) return;
    Type(Input::TypedText());
    if (Input::WentDown(Key::Backspace)) EraseLast();
    if (Input::WentDown(Key::Enter)) EventSystem::Select(nullptr);
}

void InputField::LateUpdate() {
    if (!label) return;
    // One star to a character, not to a byte.
    if (content == Content::Pin)
        label->text.assign(CountCharacters(text), '*');
    else
        label->text = text;
    // Lit for the first half of each second: at 12.3 it shows, at 12.7 it does not.
    label->showsCaret = IsBeingTypedIn() && std::fmod(Clock::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
}

void InputField::WhenDisabled() {
    Selectable::WhenDisabled();
    if (label) label->showsCaret = false;
}

void InputField::Type(std::string_view typed) {
    while (!typed.empty()) {
        const char32_t character = TakeCharacter(typed);
        // The standard kind refuses what lies below the space, such as tabs and line breaks.
        const bool accepted = content == Content::Pin ? character >= U'0' && character <= U'9' : character >= U' ';
        if (accepted) AppendCharacter(text, character);
    }
}

// Decoding first takes off a whole character, however many bytes it has. Empty text stays empty.
void InputField::EraseLast() {
    std::u32string characters = DecodeUtf8(text);
    if (!characters.empty()) characters.pop_back();
    text = EncodeUtf8(characters);
}

} // namespace engine
