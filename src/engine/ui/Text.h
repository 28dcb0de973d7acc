#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// UTF-8 text in a rectangle, drawn sharp at whatever scale it is shown. Text that does not fit spills over.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text() { takesTouches = false; }

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is as before.
    void SetText(std::string_view value);
    /// Shows a whole number without allocating.
    void SetNumber(int value);

    /// With none, "Fonts/Bold".
    void SetFont(Ref<Font> value) { Restyle(font, value); }
    /// The height of the font's em in canvas units; 48 by default.
    float FontSize() const { return size; }
    void SetFontSize(float value) { Restyle(size, value); }
    /// The centre by default.
    void SetAlign(Align value) { Restyle(align, value); }
    /// Breaks lines at the rectangle's width. Off by default.
    void SetWrap(bool value) { Restyle(wrap, value); }
    /// Shrinks the font, down to `smallest`, until the text fits the rectangle.
    void SetBestFit(bool value, float smallest = 10.0f);

    /// The lines and letters as they are shown now, in the space of the rectangle.
    const TextLayout& GetLayout() { return LayOutIn(GetRect().LocalRect()); }

private:
    void SetStoredText(const std::string& value) { SetText(value); }
    void Arrange() override;
    void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    const TextLayout& LayOutIn(const Rect& rect);
    Font& GetFont() const { return font ? *font : Font::Default(); }
    void AddLetters(UiMesh& mesh, Vec2 offset, float thickening, float blur, std::optional<Color> flatColor) const;
    template <class T>
    void Restyle(T& field, const T& value) {
        Assign(field, value, needsLayout);
        stale = stale || needsLayout;
    }

    std::string text;
    Ref<Font> font;
    float size = 48.0f;
    Align align = Align::Center;
    bool wrap = false;
    bool bestFit = false;
    float minSize = 10.0f;
    float lineSpacing = 1.0f;   ///< Times the font's own.
    float letterSpacing = 0.0f; ///< In ems.
    Fit fit = Fit::None;        ///< Resizes the rectangle to the text.

    TextLayout layout;
    Rect layoutRect;
    float layoutOutline = 0.0f;
    bool needsLayout = true;
};

} // namespace engine
