#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine {

class Text;

/// Picks one of a list of texts. The list opens over everything else, and scrolls if it is long.
class Dropdown final : public Widget {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    Dropdown() { pressedScale = 0.97f; }

    const std::vector<std::string>& Options() const { return options; }
    /// Selects the first of them, without raising the events.
    void SetOptions(std::vector<std::string> value);
    /// The place of the first option with that text, or -1.
    int IndexOf(std::string_view option) const;
    /// -1 when nothing is selected.
    int Index() const { return index >= 0 && index < std::ssize(options) ? index : -1; }
    /// An index outside the options selects nothing. Raises the events if that is a change.
    void SetIndex(int value);
    /// Empty when nothing is selected.
    std::string_view SelectedText() const;

    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnPointerClick(const UiPointer& pointer) override;
    void OnSubmit() override { Open(); }

    BoundEvent<int> onValueChanged;
    Event<int> OnValueChanged;

private:
    void OnDisable() override;
    void Arrange() override;
    /// Under `box`, or over it if the screen has no room there.
    Transform& AddFrame(const Rect& box, const Rect& screen);
    void AddRows(Transform& frame, float rowHeight);
    void AddRow(Transform& parent, int row, float height);

    std::vector<std::string> options;
    int index = 0;
    Ref<Text> label; ///< Shows the selection; the rows of the list are copies of it, or plain texts without it.
    int visibleRows = 6;
    Color listColor{0.11f, 0.14f, 0.22f};
    Color selectedColor{0.2f, 0.5f, 0.95f};

    Ref<SceneObject> list;
};

} // namespace engine
