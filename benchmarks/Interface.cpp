#include "Allocations.h"
#include "engine/frame/World.h"
#include "engine/input/InputFeed.h"
#include "engine/rendering/DrawList2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"

using namespace engine;

namespace {

/// Takes the triangles and leaves the graphics device out of the measurement.
class IdleOverlay final : public Overlay {
    void Draw(const DrawList2D& /*list*/) override {}
    void DrawInWorld(const DrawList2D& /*list*/, const Mat4& /*toWorld*/, bool /*alwaysInFront*/) override {}
};

/// One frame of 40 labelled buttons in a grid, under a resting mouse; with 1, their triangles are listed too.
void UnchangedInterface(benchmark::State& state) {
    RegisterUiTypes();
    World world({});
    const Ref<SceneObject> canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GridLayout>();
    for (int i = 0; i < 40; ++i) {
        const Ref<SceneObject> button = CreateObject("Button", canvas->GetTransform());
        button->AddComponent<Image>()->SetRadius(20.0f);
        button->AddComponent<Button>();
        CreateObject("Label", button->GetTransform())->AddComponent<Text>()->SetNumber(i);
    }
    InputFeed::MoveMouse({270.0f, 480.0f});
    IdleOverlay overlay;
    const auto frame = [&] {
        world.Step(1.0f / 60.0f);
        if (state.range(0) != 0) {
            Overlay::OnDraw.Raise(overlay);
        }
    };
    frame();
    frame();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        frame();
    }
}
BENCHMARK(UnchangedInterface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
