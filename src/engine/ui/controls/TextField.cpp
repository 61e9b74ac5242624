/*
 * Collects typed characters into a single line while editing is on. Update runs each frame, adds
 * the input to the text and passes it through SetText, which filters, limits, shows and reports
 * it. BeginEdit and EndEdit switch the platform's text entry along with the editing state.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Utf8.h"

namespace vantorq {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 6;

}  // namespace

void TextField::SetText(std::string text) {
    std::u32string characters = DecodeUtf8(text);
    // Drops control characters such as line breaks and tabs, before the limit counts what is left.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    const std::string before = std::exchange(text_, EncodeUtf8(characters));
    Show();
    if (text_ != before) onValueChanged(text_);
}

void TextField::BeginEdit() {
    // Set even when already editing, so that Update does not take a press on this very field for
    // one elsewhere.
    beganInFrame_ = Time::Frame();
    if (std::exchange(editing_, true)) return;
    Input::SetTextEntry(true);
    Show();
    onBeginEdit();
}

void TextField::EndEdit() {
    if (!std::exchange(editing_, false)) return;
    Input::SetTextEntry(false);
    Show();
}

void TextField::Update() {
    if (!editing_) return;
    std::u32string characters = DecodeUtf8(text_ + Input::TypedText());
    if (Input::KeyPressed("Backspace") && !characters.empty()) characters.pop_back();
    // Runs even without input, since Show, called from here, is also what makes the caret blink.
    SetText(EncodeUtf8(characters));

    const bool pressedElsewhere = Input::PointerPressed() && beganInFrame_ != Time::Frame();
    const bool submitted = Input::KeyPressed("Return");
    // Editing ends before onSubmit is raised, so a handler may begin it again.
    if (pressedElsewhere || submitted) EndEdit();
    if (submitted) onSubmit();
}

void TextField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
    if (!label) return;
    label->style.richText = false;
    label->SetText(text_);
    if (!caret) return;
    caret->SetActive(editing_ && std::fmod(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (editing_) caret->SetPosition(label->node().TransformPoint({label->TextArea().max.x + kCaretGap, 0, 0}));
}

}  // namespace vantorq
