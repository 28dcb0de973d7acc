/*
 * Answers questions about the whole interface by asking the tree, which knows what is shown and
 * where, and the router, which holds focus and presses. The queries about graphics and points lay
 * the tree out first, so their answers fit the current state. ReachableWidgets combines the rest:
 * it lists the shown graphics, climbs from each to its widget, and probes the candidates for a
 * free point.
 */
#include "engine/ui/Ui.h"

#include "engine/math/Rects.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputButton.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Shortcut.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether a touch on `graphic` counts for `target`. A listener is not reached through another one inside it.
bool Reaches(Ref<Graphic> graphic, const UiRect& target) {
    if (!graphic || !graphic->GetTransform().IsChildOf(target.GetTransform())) {
        return false;
    }
    // A target without a press listener accepts a hit anywhere in its branch. One with a listener
    // needs to be the nearest listener above the graphic, so a button on a clickable panel does
    // not count for the panel.
    return !target.GetComponent<PressListener>() || UiRouter::PressTarget(graphic) == &target.GetObject();
}

std::optional<Vec2> FindTouchPoint(const UiRect& target) {
    // Only the visible part is sampled: a rectangle from x = -50 to 50 is probed first at 25, not
    // at the screen's edge.
    const Rect onScreen = Intersection(target.ScreenRect(), RectAt({}, Screen::Size()));
    if (IsEmpty(onScreen) || !target.GetObject().IsActiveInHierarchy()) {
        return std::nullopt;
    }
    // The centre is tried first, so it is the answer whenever it is free. No result means that all
    // 25 samples missed.
    constexpr std::array Fractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            if (const Vec2 point = PointIn(onScreen, {x, y}); Reaches(Service<UiTree>().GraphicAt(point), target)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

Ref<Widget> WidgetOf(Ref<Graphic> graphic) {
    const Ref<SceneObject> target = UiRouter::PressTarget(graphic);
    return target ? target->GetComponent<Widget>() : nullptr;
}

std::unique_ptr<Asset> LoadFont(std::string_view bytes) {
    return std::make_unique<Font>(bytes);
}

} // namespace

void Ui::LayOut() {
    Service<UiTree>().LayOut();
}

Ref<Graphic> Ui::GraphicAt(Vec2 point) {
    LayOut();
    return Service<UiTree>().GraphicAt(point);
}

std::optional<Vec2> Ui::TouchPoint(const UiRect& target) {
    LayOut();
    return FindTouchPoint(target);
}

std::vector<Ref<Widget>> Ui::ReachableWidgets() {
    std::vector<Ref<Widget>> widgets;
    for (const Ref<Graphic>& graphic : ShownGraphics()) {
        // A background and a label can lead to the same widget. The first one found counts, so a
        // widget is ordered by its rearmost graphic.
        if (const Ref<Widget> widget = WidgetOf(graphic);
            widget && std::ranges::find(widgets, widget) == widgets.end()) {
            widgets.push_back(widget);
        }
    }
    // Runs once duplicates are gone, as each test can take 25 probes. ShownGraphics has already
    // laid out the tree, hence FindTouchPoint rather than TouchPoint.
    std::erase_if(widgets,
                  [](Ref<Widget> widget) { return !widget->IsUsable() || !FindTouchPoint(widget->GetRect()); });
    return widgets;
}

std::vector<Ref<Graphic>> Ui::ShownGraphics() {
    LayOut();
    UiTree& tree = Service<UiTree>();
    std::vector<Ref<Graphic>> graphics;
    const auto append = [&](std::span<const ShownGraphic> list) {
        std::ranges::transform(list, std::back_inserter(graphics), &ShownGraphic::graphic);
    };
    // No camera is involved, so the world canvases are asked for with a default viewpoint.
    // Overlays follow because they count as in front.
    for (const Canvas* canvas : tree.WorldCanvases({})) {
        append(tree.WorldGraphics(*canvas));
    }
    append(tree.OverlayGraphics());
    return graphics;
}

Ref<Widget> Ui::Focused() {
    return Service<UiRouter>().Focused();
}

void Ui::SetFocused(Ref<Widget> widget) {
    Service<UiRouter>().SetFocused(widget);
}

bool Ui::IsTyping() {
    return static_cast<bool>(Focused().As<TextField>());
}

void Ui::SetAcceptsInput(bool value) {
    // Only sets the flag. The router ends presses and drops the focus at its next update, so
    // Focused can still name a widget until then.
    Service<UiRouter>().acceptsInput = value;
}

bool Ui::AcceptsInput() {
    return Service<UiRouter>().acceptsInput;
}

void RegisterUiTypes() {
    Assets::RegisterFileType(".otf", LoadFont);
    Assets::RegisterFileType(".ttf", LoadFont);
    RegisterTypes<Font, UiRect, Canvas, UiGroup, ClipArea, Image, Text, RowLayout, ColumnLayout, GridLayout>();
    RegisterTypes<Button, Toggle, Slider, Dropdown, TextField, ScrollView, Joystick, InputButton, Shortcut>();
}

} // namespace engine
