#pragma once

#include "engine/rendering/DrawList2D.h"

struct ImGuiContext;

namespace engine {

class Font;

/// What an immediate-mode interface keeps between frames. Its contents are declared anew in each frame, through an
/// `ImmediateFrame`, and cover the retained interface. Before the first of those it holds nothing, and in a frame
/// without one it does nothing. It needs no window.
class ImmediateUi final : public Object {
public:
    ImmediateUi();
    ~ImmediateUi() override;

    /// Whether its contents were declared in this frame.
    bool IsShown() const { return shownFrame == Time::FrameCount(); }

private:
    friend class ImmediateFrame;

    void Begin(Font& font, int fontSize);
    void End();
    void UseFont(Font& font, int fontSize);
    void FeedKeys();
    void FeedPointer();
    void Paint(Overlay& overlay);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::optional<std::int64_t> shownFrame;
    std::optional<int> heldPointer;

    std::unique_ptr<Texture> glyphs;
    Ref<Font> glyphFont;
    int glyphSize = 0;

    DrawList2D triangles;
    std::vector<Vertex2D> corners;
    std::vector<std::uint32_t> indices;
};

} // namespace engine
