/*
 * Runs a Dear ImGui context on the engine's input, fonts and overlay. Begin prepares the glyph
 * atlas, feeds keys and pointers, and opens one window over the whole screen; controls are
 * declared in it until End closes the window and renders it to draw lists. Paint later turns those
 * lists into engine triangles when the overlay raises its event. ImGui keeps the current context
 * in a global, so Begin and Paint each select their own first.
 */
#include "engine/immediate/ImmediateUi.h"

#include "engine/input/Input.h"
#include "engine/math/Rects.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Texture.h"
#include "engine/text/Font.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

namespace engine {
namespace {

constexpr int SmallestFont = 6;
constexpr int LargestFont = 128;
/// Dear ImGui insists that time passes.
constexpr float ShortestFrame = 1e-4f;
/// Pairs of first and last: Latin, Greek and Cyrillic; punctuation.
constexpr ImWchar GlyphRanges[] = {0x20, 0x17f, 0x370, 0x45f, 0x2010, 0x2026, 0};

/// Enter, Tab, Escape and the vertical arrows are left to the owner's input actions.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {{ImGuiKey_LeftArrow, Key::LeftArrow},
                                                    {ImGuiKey_RightArrow, Key::RightArrow},
                                                    {ImGuiKey_Home, Key::Home},
                                                    {ImGuiKey_End, Key::End},
                                                    {ImGuiKey_Backspace, Key::Backspace},
                                                    {ImGuiKey_Delete, Key::Delete},
                                                    {ImGuiKey_A, Key::A},
                                                    {ImGuiKey_C, Key::C},
                                                    {ImGuiKey_V, Key::V},
                                                    {ImGuiKey_X, Key::X}};

void Configure() {
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Paint adds each command's vertex offset, so a draw list may outgrow what 16-bit indices can
    // reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [role, key] : EditingKeys) {
        io.KeyMap[role] = static_cast<int>(key);
    }
    ImGuiStyle& style = ImGui::GetStyle();
    // Without padding or border, the window's clip area covers the whole screen.
    style.WindowPadding = {};
    style.WindowBorderSize = 0.0f;
}

/// Between y up and y down.
Vec2 Flipped(float x, float y) {
    return {x, Screen::Size().y - y};
}

Vertex2D ToVertex(const ImDrawVert& vertex) {
    return {
        Flipped(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col).ToColor()};
}

} // namespace

ImmediateUi::ImmediateUi() : context(nullptr, ImGui::DestroyContext) {}

ImmediateUi::~ImmediateUi() = default;

void ImmediateUi::Begin(Font& font, int fontSize) {
    if (IsShown()) {
        throw std::logic_error("an immediate-mode interface is declared once a frame");
    }
    if (!context) {
        context.reset(ImGui::CreateContext());
        ImGui::SetCurrentContext(context.get());
        Configure();
        // Subscribed once, together with the context. Adding it in every frame would paint the
        // interface once per subscription.
        Overlay::OnDrawTopmost.Add(this, &ImmediateUi::Paint);
    }
    ImGui::SetCurrentContext(context.get());
    // The exchange yields the frame of the previous showing. After frame 10, showing in 11 keeps
    // the active control and held pointer; showing in 15 drops them, since a release in between
    // went unseen.
    if (std::exchange(shownFrame, Time::FrameCount()) != Time::FrameCount() - 1) {
        ImGui::ClearActiveID();
        heldPointer.reset();
    }
    // The atlas must be built, and input fed, before NewFrame: it locks the atlas and works out
    // presses and movement from the input state.
    UseFont(font, std::clamp(fontSize, SmallestFont, LargestFont));
    FeedKeys();
    FeedPointer();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), ShortestFrame);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
}

void ImmediateUi::End() {
    ImGui::End();
    ImGui::Render();
}

void ImmediateUi::UseFont(Font& font, int fontSize) {
    if (glyphFont == &font && glyphSize == fontSize) {
        return;
    }
    glyphFont = font;
    glyphSize = fontSize;

    ImFontConfig config;
    // The font keeps its bytes; by default the atlas would free them.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    // The atlas only reads the bytes. Its size is that of a line, where ours is the em.
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Otherwise the new font would be added behind the old one, which would stay the default.
    atlas.Clear();
    // An em of 15 with a line height of 1.2 asks for 18 pixels.
    atlas.AddFontFromMemoryTTF(const_cast<char*>(font.Bytes().data()), static_cast<int>(font.Bytes().size()),
                               std::round(static_cast<float>(fontSize) * font.LineHeight()), &config, GlyphRanges);

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (Color32& pixel : pixels) {
        // The atlas holds one byte of coverage per pixel, which goes into alpha alone; the vertex
        // colours tint the result.
        pixel.a = *coverage++;
    }
    glyphs = std::make_unique<Texture>();
    glyphs->SetPixels(width, height, std::move(pixels));
}

void ImmediateUi::FeedKeys() {
    ImGuiIO& io = ImGui::GetIO();
    // Each press and each of the keyboard's own repeats goes in as a fresh press.
    for (const auto& [role, key] : EditingKeys) {
        io.KeysDown[io.KeyMap[role]] = Input::WentDownOrRepeated(key);
        // NewFrame takes a key that is down with a negative duration as just pressed. Resetting it
        // here also keeps ImGui from adding repeats of its own while the key is held.
        io.KeysDownDuration[io.KeyMap[role]] = -1.0f;
    }
    io.KeyCtrl = Input::IsDown(Key::LeftCtrl) || Input::IsDown(Key::RightCtrl);
    io.KeyShift = Input::IsDown(Key::LeftShift) || Input::IsDown(Key::RightShift);
    io.KeyAlt = Input::IsDown(Key::LeftAlt) || Input::IsDown(Key::RightAlt);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void ImmediateUi::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    // A press that ends within its frame still counts as down for that frame.
    bool pressed = false;
    for (const PointerInput& event : Input::Pointers()) {
        // The first pointer to go down owns the mouse until it is released. A second finger is
        // ignored meanwhile, and would otherwise drag the position away from the first.
        if (heldPointer && heldPointer != event.id) {
            continue;
        }
        const Vec2 position = Flipped(event.position.x, event.position.y);
        io.MousePos = {position.x, position.y};
        if (event.kind == PointerInput::Kind::Down) {
            heldPointer = event.id;
            pressed = true;
        } else if (event.kind != PointerInput::Kind::Move) {
            heldPointer.reset();
        }
    }
    // With a press and release in one frame, heldPointer is already empty but pressed is true. The
    // next frame then reports the release, which completes the click.
    io.MouseDown[ImGuiMouseButton_Left] = pressed || heldPointer;
    io.MouseWheel = Input::Value(Mouse::Scroll);
}

void ImmediateUi::Paint(Overlay& overlay) {
    if (!IsShown()) {
        // The draw data is left from the last declared frame and would show an interface that is
        // gone.
        return;
    }
    ImGui::SetCurrentContext(context.get());
    const ImDrawData& data = *ImGui::GetDrawData();
    triangles.Clear();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const std::span used(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            if (used.empty()) {
                // The minimum and maximum below are undefined for an empty range.
                continue;
            }
            // Only the stretch of vertices that this command uses is converted, and its indices
            // are rebased to match: with indices from 40 to 43, four corners are copied and 40
            // becomes 0.
            const auto [first, last] = std::ranges::minmax(used);
            corners.clear();
            indices.clear();
            for (const ImDrawVert& vertex :
                 std::span(list->VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
                corners.push_back(ToVertex(vertex));
            }
            for (const ImDrawIdx index : used) {
                indices.push_back(index - first);
            }
            const ImVec4& clip = command.ClipRect;
            // Flipping swaps top and bottom, so the lower corner is built from the clip's bottom
            // edge. On a screen 600 high, a clip from 100 to 130 down becomes 470 to 500 up.
            triangles.SetClip(RectBetween(Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)));
            // Filled shapes sample a white spot in the atlas, so one texture serves panels and
            // text alike.
            triangles.AddTriangles(glyphs.get(), corners, indices);
        }
    }
    overlay.Draw(triangles);
}

} // namespace engine
