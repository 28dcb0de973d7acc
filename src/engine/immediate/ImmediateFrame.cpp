/*
 * Draws immediate-mode controls with Dear ImGui, inside the full-screen window that ImmediateUi
 * opens. Panels and labels go straight to the window's draw list, while buttons, fields and text
 * views also place an ImGui item that supplies hover, press and keyboard state. Those queries
 * refer to the last item placed, so they must come before another is added. Edited text and scroll
 * positions belong to the caller and are written back through references.
 */
#include "engine/immediate/ImmediateFrame.h"

#include "engine/input/Input.h"
#include "engine/math/Rects.h"
#include "engine/rendering/Color32.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

namespace engine {
namespace {

constexpr float LinesPerNotch = 3.0f;
/// How far a button under the pointer takes on the colour of its text.
constexpr float HoverShare = 0.2f;

ImVec2 Point(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

ImU32 Packed(Color color) {
    return std::bit_cast<ImU32>(Color32::From(color));
}

void Write(Vec2 at, std::string_view text, Color color, float wrapWidth = 0.0f) {
    // An empty view may hold a null pointer, and ImGui answers a null end by searching for a
    // terminator from the start.
    if (!text.empty()) {
        ImGui::GetWindowDrawList()->AddText(nullptr, 0.0f, Point(at), Packed(color), text.data(),
                                            text.data() + text.size(), wrapWidth);
    }
}

float HeightOf(std::string_view text, float wrapWidth) {
    return text.empty() ? ImGui::GetFontSize()
                        : ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth).y;
}

/// The room above a line that stands halfway up `rect`.
float MarginIn(const Rect& rect) {
    return std::floor((rect.height - ImGui::GetFontSize()) * 0.5f);
}

/// An unseen control; true when it is clicked.
bool TouchArea(const Rect& rect, const char* name) {
    // A field that has the keyboard would otherwise swallow the press.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
        ImGui::IsMouseHoveringRect(Point(rect.Min()), Point(rect.Max()))) {
        ImGui::ClearActiveID();
    }
    ImGui::SetCursorScreenPos(Point(rect.Min()));
    // ImGui asserts that neither side of the button is zero, so an empty rectangle still gets one
    // pixel.
    return ImGui::InvisibleButton(name, Point(glm::max(rect.Size(), 1.0f)));
}

/// As much of `text` as a field holds, in whole characters.
std::string_view Fitting(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character fills bytes
    // 1022 and 1023, the cut moves back from 1023 to 1022 and drops it whole.
    std::size_t length = std::min(text.size(), ImmediateFrame::LongestText);
    while (length > 0 && length < text.size() && (text[length] & 0xc0) == 0x80) {
        --length;
    }
    return text.substr(0, length);
}

/// A field that has the keyboard edits its own copy of the text. This replaces it, and puts the caret at the end.
void Restart(ImGuiInputTextState& editor, const char* text) {
    editor.CurLenW = ImTextStrFromUtf8(editor.TextW.Data, editor.TextW.Size, text, nullptr);
    // TextField compares the caller's text with TextA in the next frame, so this copy must be
    // renewed too. The caret below counts wide characters, not bytes.
    editor.CurLenA = ImTextStrToUtf8(editor.TextA.Data, editor.TextA.Size, editor.TextW.Data, nullptr);
    editor.Stb.cursor = editor.CurLenW;
    editor.ClearSelection();
    editor.CursorFollow = true;
}

/// How far the reader asks the last control to scroll in this frame, in pixels.
float ScrollInput(float pageHeight) {
    const ImGuiIO& io = ImGui::GetIO();
    const float wheel = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) ? io.MouseWheel : 0.0f;
    // The frame of the press is left out, because its delta includes the pointer's jump from
    // wherever it was before, as with a new touch.
    const float drag = ImGui::IsItemActive() && !ImGui::IsItemActivated() ? io.MouseDelta.y : 0.0f;
    const int pages = Input::WentDownOrRepeated(Key::PageDown) - Input::WentDownOrRepeated(Key::PageUp);
    return static_cast<float>(pages) * pageHeight - wheel * LinesPerNotch * ImGui::GetFontSize() - drag;
}

} // namespace

void ImmediateFrame::Panel(const Rect& rect, Color color) {
    ImGui::GetWindowDrawList()->AddRectFilled(Point(rect.Min()), Point(rect.Max()), Packed(color));
}

void ImmediateFrame::Label(const Rect& rect, std::string_view text, const ImmediateStyle& style) {
    Panel(rect, style.background);
    Write(rect.Min() + Vec2(style.padding, MarginIn(rect)), text, style.text);
}

bool ImmediateFrame::Button(const Rect& rect, const char* label, const ImmediateStyle& style) {
    const bool clicked = TouchArea(rect, label);
    const float share = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) ? HoverShare : 0.0f;
    Label(rect, label, {style.text, Lerp(style.background, style.text, share), style.padding});
    return clicked;
}

void ImmediateFrame::TextField(const Rect& rect, const char* name, std::string& text, const ImmediateStyle& style,
                               bool focused) {
    std::array<char, LongestText + 1> buffer{};
    Fitting(text).copy(buffer.data(), LongestText);

    ImGui::PushID(name);
    // This must equal the id that InputText works out below, so both use the same label under the
    // same pushed name.
    const ImGuiID id = ImGui::GetID("");
    // The field waits while another control is active or the button is down, so that it cannot cut
    // off a press or drag.
    const bool takesKeyboard = focused && ImGui::GetActiveID() == 0 && !ImGui::IsMouseDown(ImGuiMouseButton_Left);
    if (takesKeyboard) {
        // The public way to move the focus takes several frames, and loses what is typed in them.
        ImGui::GetCurrentContext()->NavActivateInputId = id;
    } else if (ImGuiInputTextState* editor = ImGui::GetInputTextState(id);
               editor != nullptr && ImGui::GetActiveID() == id && text != editor->TextA.Data) {
        // An active field ignores the buffer and would write its own copy over the caller's
        // change. A difference from TextA shows that the caller changed the text since the last
        // frame.
        Restart(*editor, buffer.data());
    }

    Panel(rect, style.background);
    ImGui::SetCursorScreenPos(Point(rect.Min()));
    ImGui::SetNextItemWidth(std::max(rect.width, 1.0f));
    // A 15-pixel line in a 30-pixel rectangle gets a margin of 7 and so a frame 29 high. The panel
    // above fills the exact rectangle instead, and the frame's own background is clear.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, Point({style.padding, MarginIn(rect)}));
    ImGui::PushStyleColor(ImGuiCol_Text, Packed(style.text));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, Packed(Color::Clear));
    ImGui::InputText("", buffer.data(), buffer.size(), ImGuiInputTextFlags_NoUndoRedo);
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    ImGui::PopID();

    text = buffer.data();
    if (takesKeyboard && ImGui::IsItemActive()) {
        // Activation through navigation selects the whole text, and the next key would replace it.
        // Restarting drops the selection and puts the caret at the end.
        Restart(*ImGui::GetInputTextState(id), buffer.data());
    }
    if (focused) {
        Input::RequestTextEntry();
    }
}

void ImmediateFrame::TextView(const Rect& rect, const char* name, std::span<const ImmediateLine> lines, float& scroll) {
    if (IsEmpty(rect)) {
        return;
    }
    // Ends as the height of the text minus that of the view, and stays negative when everything
    // fits.
    float overflow = -rect.height;
    for (const ImmediateLine& line : lines) {
        overflow += HeightOf(line.text, rect.width);
    }
    TouchArea(rect, name);
    const float farthest = std::max(overflow, 0.0f);
    // The old position is limited before the input is added. If a caller passes a huge value to
    // stay at the end, with 150 as the farthest, scrolling up by 45 gives 105 at once.
    scroll = std::clamp(std::min(scroll, farthest) + ScrollInput(rect.height), 0.0f, farthest);

    ImGui::PushClipRect(Point(rect.Min()), Point(rect.Max()), true);
    // With 60 pixels of text in a view of 100, overflow is -40 and the text starts 40 pixels down,
    // resting on the bottom edge.
    float y = rect.y - std::min(scroll, overflow);
    for (const ImmediateLine& line : lines) {
        const float height = HeightOf(line.text, rect.width);
        // Paragraphs outside the view are not drawn, but their height still counts below.
        if (y + height > rect.y && y < rect.Max().y) {
            Write({rect.x, y}, line.text, line.color, rect.width);
        }
        y += height;
    }
    ImGui::PopClipRect();
}

void ImmediateFrame::DropTypedText() {
    // Fields read this queue when they are declared, and opening the frame fills it, so the call
    // belongs between the two.
    ImGui::GetIO().InputQueueCharacters.resize(0);
}

} // namespace engine
