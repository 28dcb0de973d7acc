#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine {

class Image;
class Text;

/// One line of text to type in. A press starts editing; Enter or a press elsewhere ends it, and Escape undoes it.
class TextField final : public Widget {
public:
    /// What can be typed. Numbers may start with a minus sign, and decimals have a dot.
    enum class Content { Any, Integer, Decimal };
    friend EnumNames NamesOf(Content) { return "Any Integer Decimal"; }

    static void Describe(TypeBuilder<TextField>& type);

    TextField() { pressedTint = Color::White; }

    const std::string& GetText() const { return text; }
    /// Takes any text, whatever the content kind. Raises the value events if that is a change.
    void SetText(std::string value);
    void SetContent(Content value) { content = value; }
    bool IsEditing() const { return editing; }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnSubmit() override;
    void OnFocusChanged(bool focused) override;

    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onEndEdit;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    /// Asked with the text that a typed character would lead to; false refuses the character.
    Query<bool, std::string_view> Validator;

private:
    void OnUpdate() override;
    void Arrange() override;
    void ReadKeys();
    void MoveCaret(std::size_t offset);
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    bool Allows(std::string_view candidate) const;
    void MakeCaret();
    void PlaceCaret();

    std::string text;
    Ref<Text> label;       ///< Shows the text; give it a best fit if that can be long.
    Ref<Text> placeholder; ///< Shown while it is empty.
    Content content = Content::Any;
    int maxLength = 0; ///< In characters; 0 is no limit.

    bool editing = false;
    bool allSelected = false; ///< As it is when editing starts, so that typing replaces the text.
    std::size_t caret = 0;    ///< In bytes.
    float caretMovedAt = 0.0f;
    std::string textBeforeEditing;
    Ref<Image> caretImage;
};

} // namespace engine
