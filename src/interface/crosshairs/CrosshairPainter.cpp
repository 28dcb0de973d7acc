/*
 * Gathers textured quads in one list and hands it to the overlay when that draws. The list is
 * emptied in each input phase, so a crosshair has to be painted anew every frame, after that phase
 * and before the overlay draws.
 */
#include "interface/crosshairs/CrosshairPainter.h"

#include "engine/frame/World.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

Vec2 CrosshairUtility::GetScreenCenter() {
    // Rounds down to whole pixels: a width of 1365 gives 682, not 682.5.
    return glm::floor(Screen::Size() * 0.5f);
}

CrosshairPainter::CrosshairPainter() {
    World::On(Phase::Input).Add(this, [this] { list.Clear(); });
    Overlay::OnDraw.Add(this, [this](Overlay& overlay) { overlay.Draw(list); });
}

void CrosshairPainter::RotateAround(Vec2 pivot, float degrees) {
    const Vec2 right(std::cos(degrees * DegToRad), std::sin(degrees * DegToRad));
    const Vec2 down(-right.y, right.x);
    // Keeps the pivot in place. For pivot (100, 50) and 90 degrees, the shift is (150, -50), and
    // the pivot lands on (100, 50) again.
    const Vec2 shift = pivot - right * pivot.x - down * pivot.y;
    // Multiplied from the left, so this turn acts on the result of the earlier ones.
    placement = glm::mat3(Vec3(right, 0.0f), Vec3(down, 0.0f), Vec3(shift, 1.0f)) * placement;
}

void CrosshairPainter::Paint(Ref<Texture> texture, const Rect& rect, Color color) {
    if (!texture) {
        return;
    }
    const auto corner = [&](float across, float down) {
        const Vec3 point = placement * Vec3(rect.Min() + rect.Size() * Vec2(across, down), 1.0f);
        // Rectangles count y downwards and vertices upwards: on a screen 1080 high, y 100 becomes
        // 980. The texture's vertical coordinate is flipped to match, which keeps the picture
        // upright.
        return Vertex2D{{point.x, Screen::Size().y - point.y}, {across, 1.0f - down}, color};
    };
    list.AddQuad(texture, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
