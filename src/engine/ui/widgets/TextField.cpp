/*
 * Turns typed characters and editing keys into changes of one string, and mirrors that string in a
 * label, a placeholder and a caret. Focus drives it: OnFocusChanged starts and ends the editing,
 * and OnUpdate reads keys only in between. Each edit goes through Replace, which has additions
 * checked by Allows and then calls SetText, where the value events are raised. The caret is a byte
 * offset into the text, so it moves by whole UTF-8 characters.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float BlinkPeriod = 1.0f;

/// Whether `text` is a number, or the beginning of one.
bool StartsANumber(std::string_view text, int allowedDots) {
    // Only a leading minus is taken off, so "-5" passes and "5-" does not. "", "-" and, with a dot
    // allowed, "." pass too; otherwise a number could not be typed from its start.
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return text.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(text, '.') <= allowedDots;
}

} // namespace

void TextField::Describe(TypeBuilder<TextField>& type) {
    type.Base<Widget>()
        .Field("text", &TextField::text)
        .Field("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("content", &TextField::content)
        .Field("maxLength", &TextField::maxLength)
        .Field("onValueChanged", &TextField::onValueChanged)
        .Field("onEndEdit", &TextField::onEndEdit)
        .Method("SetText", &TextField::SetText)
        .Event("OnValueChanged", &TextField::OnValueChanged)
        .Event("OnEndEdit", &TextField::OnEndEdit);
}

void TextField::SetText(std::string value) {
    if (value != text) {
        // Copied, not moved: both events below still need `value`, and they get it even if a
        // handler changes the text again.
        text = value;
        caret = text.size();
        onValueChanged.Invoke(value);
        OnValueChanged.Raise(value);
    }
}

void TextField::OnPointerDown(const UiPointer& pointer) {
    Widget::OnPointerDown(pointer);
    if (editing) {
        MoveCaret(label->GetLayout().OffsetAt(label->GetRect().ScreenToLocal(pointer.position).x));
    } else if (IsUsable()) {
        Ui::SetFocused(this);
    }
}

void TextField::OnSubmit() {
    // Takes in what was typed in the frame of the Enter, since OnUpdate reads nothing once the
    // focus is gone.
    ReadKeys();
    Ui::SetFocused(nullptr);
}

void TextField::OnFocusChanged(bool focused) {
    editing = focused;
    if (focused) {
        textBeforeEditing = text;
        MoveCaret(text.size());
        // After MoveCaret, which clears the flag. An empty field has nothing to select and shows
        // the plain caret.
        allSelected = !text.empty();
        MakeCaret();
    } else {
        Destroy(caretImage ? &caretImage->GetObject() : nullptr);
        caretImage = nullptr;
        // A copy, so both events report the same text even if the first handler sets another.
        const std::string result = text;
        onEndEdit.Invoke(result);
        OnEndEdit.Raise(result);
    }
}

void TextField::OnUpdate() {
    if (!editing) {
        return;
    }
    Input::RequestTextEntry();
    if (Input::WentDown(Key::Escape) || !IsInteractable()) {
        // Restored before the focus goes, so that the end-edit events report the old text. Losing
        // interactability cancels the editing in the same way.
        SetText(textBeforeEditing);
        Ui::SetFocused(nullptr);
    } else {
        ReadKeys();
    }
}

void TextField::ReadKeys() {
    const std::string_view typed = Input::TypedText();
    // One character at a time, so a refused one does not take the others with it: "1a2" typed into
    // an empty Integer field gives "12".
    for (std::size_t at = 0; at < typed.size(); at = Utf8::Next(typed, at)) {
        Replace(caret, caret, typed.substr(at, Utf8::Next(typed, at) - at));
    }
    if (Input::WentDownOrRepeated(Key::Backspace)) {
        // The range is in bytes: in "né" with the caret at 3, it is 1 to 3, both bytes of the "é".
        Replace(Utf8::Previous(text, caret), caret, "");
    }
    if (Input::WentDownOrRepeated(Key::Delete)) {
        Replace(caret, Utf8::Next(text, caret), "");
    }
    if (Input::WentDownOrRepeated(Key::LeftArrow)) {
        // While all is selected the caret is at the end, so Left has to jump to the start, and
        // Right just drops the selection.
        MoveCaret(allSelected ? 0 : Utf8::Previous(text, caret));
    }
    if (Input::WentDownOrRepeated(Key::RightArrow)) {
        MoveCaret(Utf8::Next(text, caret));
    }
    if (Input::WentDown(Key::Home)) {
        MoveCaret(0);
    }
    if (Input::WentDown(Key::End)) {
        MoveCaret(text.size());
    }
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view replacement) {
    // A selection overrides the range that the caller worked out, so Backspace or a typed
    // character affects the whole text.
    if (allSelected) {
        from = 0;
        to = text.size();
    }
    std::string changed = text;
    changed.replace(from, to - from, replacement);
    // Removing is not checked, so text that SetText put in against the rules can still be deleted.
    if (replacement.empty() || Allows(changed)) {
        SetText(std::move(changed));
        // SetText leaves the caret at the end, so it is put back here: "x" typed at 2 in "abcd"
        // gives "abxcd" and caret 3.
        MoveCaret(from + replacement.size());
    }
}

void TextField::MoveCaret(std::size_t offset) {
    // Clamped, because a value handler may have shortened the text since the offset was worked
    // out.
    caret = std::min(offset, text.size());
    allSelected = false;
    caretMovedAt = Time::UnscaledNow();
}

bool TextField::Allows(std::string_view candidate) const {
    // Counts characters, not bytes. A Validator that gives no answer counts as consent.
    return (maxLength <= 0 || Utf8::Length(candidate) <= maxLength) &&
           (content == Content::Any || StartsANumber(candidate, content == Content::Decimal ? 1 : 0)) &&
           Validator.Ask(candidate).value_or(true);
}

void TextField::MakeCaret() {
    // A child of the label, so that PlaceCaret can use the label's layout coordinates as they are.
    caretImage = CreateObject("Caret", label->GetTransform())->AddComponent<Image>();
    caretImage->SetTakesTouches(false);
    caretImage->GetRect().SetPivot({0.0f, 0.0f});
}

void TextField::Arrange() {
    Widget::Arrange();
    // Before PlaceCaret, which measures the layout of this text.
    label->SetText(text);
    if (placeholder) {
        placeholder->SetEnabled(text.empty());
    }
    if (caretImage) {
        PlaceCaret();
    }
}

void TextField::PlaceCaret() {
    const TextLayout& layout = label->GetLayout();
    const Rect& line = layout.Extent();
    // Lit for the first 0.6 of each period since the last move: 0.3 after it the caret shows, at
    // 1.7 the remainder is 0.7 and it does not.
    const bool lit = Repeat(Time::UnscaledNow() - caretMovedAt, BlinkPeriod) < BlinkPeriod * 0.6f;
    // The same shape marks the selection.
    caretImage->SetColor(label->GetColor().WithAlpha(allSelected ? 0.3f : static_cast<float>(lit)));
    caretImage->GetRect().SetSize({allSelected ? line.width : layout.FontSize() * 0.07f, line.height});
    caretImage->GetTransform().SetLocalPosition({allSelected ? line.x : layout.CaretX(caret), line.y, 0.0f});
}

} // namespace engine
