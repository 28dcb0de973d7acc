/*
 * Builds an overlay of two counters and two tables in code, then fills in their texts as the game
 * runs. `OnCreate` makes the four panels and hides them, and the `Show` methods switch them on and
 * off. `OnUpdate` smooths the frame time on each call, rewrites the counters at intervals of
 * `refreshTime` and rewrites the tables every time. Hidden panels are skipped, so they cost no
 * formatting.
 */
#include "core/stats/GameStatsAnalyst.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace TarnwickFPSRuntime::CoreModules {

using namespace engine;

namespace {

constexpr float Gap = 5.0f;
/// The share of each new frame in the smoothed frame time.
constexpr float Smoothing = 0.1f;
/// Below this a frame has no rate worth the name.
constexpr float ShortestFrame = 1e-9f;

SceneObject& AddCanvas(Transform& parent) {
    SceneObject& object = *CreateObject("Game Stats analysts", parent);
    object.AddComponent<Canvas>([](Canvas& canvas) {
        canvas.SetOrder(999999);
        canvas.SetScaling(Canvas::Scaling::Match);
        canvas.SetReferenceSize({800.0f, 600.0f});
        canvas.SetMatch(0.5f);
    });
    return object;
}

// `size` stays zero for callers such as `AddText`, whose anchors already span a share of the
// parent box.
SceneObject& AddRect(Transform& parent, std::string name, Anchors anchors, Vec2 size = {}) {
    SceneObject& object = *CreateObject(std::move(name), parent);
    UiRect& rect = *object.AddComponent<UiRect>();
    rect.SetAnchors(anchors);
    rect.SetSize(size);
    return object;
}

/// A layout that grows out of a corner of the screen.
template <class Kind>
Kind& AddCorner(SceneObject& canvas, std::string name, Align corner) {
    // The same corner serves as the rect's anchor and as the layout's alignment, so the contents
    // start from that corner.
    Kind& layout = *AddRect(canvas.GetTransform(), std::move(name), Anchors::At(corner)).AddComponent<Kind>();
    layout.align = corner;
    layout.padding = {.left = Gap, .right = Gap};
    return layout;
}

SceneObject& AddBox(Transform& parent, std::string name, float width) {
    SceneObject& box = AddRect(parent, std::move(name), Anchors::At(Align::TopLeft), {width, 20.0f});
    Image& image = *box.AddComponent<Image>();
    image.SetColor(Color::Black);
    // The boxes are only for display and leave touches to the interface beneath them.
    image.SetTakesTouches(false);
    return box;
}

Text& AddText(SceneObject& box, std::string name, Anchors anchors, Align align, float size, std::string_view content) {
    Text& text = *AddRect(box.GetTransform(), std::move(name), anchors).AddComponent<Text>();
    text.SetFont(Assets::Load<Font>("Fonts/Mono"));
    text.SetFontSize(size);
    text.SetBestFit(true, 1.0f);
    text.SetAlign(align);
    text.SetOutline(1.0f, Color::Black);
    text.SetText(content);
    return text;
}

/// At most two decimals, and no zeros at either end: "16.67ms", ".5ms".
std::string FormatMilliseconds(float seconds) {
    std::string digits = fmt::format("{:.2f}", seconds * 1000.0f);
    // The decimal point stops this trim, so whole numbers keep their own zeros: 0.1 seconds gives
    // "100.00", then "100.", and "100ms" once the point is dropped.
    digits.erase(digits.find_last_not_of('0') + 1);
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.ends_with('.')) {
        digits.pop_back();
    }
    return digits + "ms";
}

/// Keeps a value that rounds to nothing from showing as "-0.0".
float Tidy(float value) {
    // The limit is half of the single decimal that `Format` prints: -0.04 becomes 0 and shows as
    // "0.0", while -0.06 passes through and shows as "-0.1".
    return std::abs(value) < 0.05f ? 0.0f : value;
}

std::string Format(Vec2 value) {
    return fmt::format("({:.1f}, {:.1f})", Tidy(value.x), Tidy(value.y));
}

std::string Format(Vec3 value) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", Tidy(value.x), Tidy(value.y), Tidy(value.z));
}

std::string_view Format(bool value) {
    return value ? "True" : "False";
}

} // namespace

void GameStatsAnalyst::Describe(TypeBuilder<GameStatsAnalyst>& type) {
    type.Method("ShowFPS", &GameStatsAnalyst::ShowFPS)
        .Method("ShowGPUTime", &GameStatsAnalyst::ShowGPUTime)
        .Method("ShowControllerStats", &GameStatsAnalyst::ShowControllerStats)
        .Method("RefreshTime", &GameStatsAnalyst::RefreshTime);
}

void GameStatsAnalyst::ShowFPS(bool value) {
    fpsCounter.object->SetActive(value);
}

void GameStatsAnalyst::ShowGPUTime(bool value) {
    gpuTimeCounter.object->SetActive(value);
}

// The player is searched for only while none is held, so a later call can find one that did not
// exist before. Without a player the table stays hidden even for true, and the call has to be
// repeated once there is one.
void GameStatsAnalyst::ShowControllerStats(bool value) {
    if (!controller) {
        controller = FindComponent<IPlayerStats>();
    }
    controllerStats.object->SetActive(value && controller);
}

// The agent is both the source of the figures and the switch: null hides the table.
void GameStatsAnalyst::ShowAIControllerStats(Ref<IAgentStats> agent) {
    aiController = agent;
    aiControllerStats.object->SetActive(static_cast<bool>(agent));
}

void GameStatsAnalyst::OnCreate() {
    Singleton::OnCreate();
    SceneObject& canvas = AddCanvas(GetTransform());

    RowLayout& row = AddCorner<RowLayout>(canvas, "System Stats", Align::TopLeft);
    row.spacing = Gap;
    fpsCounter = BuildCounter(row.GetTransform(), "FPS", 70.0f, "Count");
    gpuTimeCounter = BuildCounter(row.GetTransform(), "GPU Time", 165.0f, "Ms");

    GridLayout& grid = AddCorner<GridLayout>(canvas, "Grid Stats", Align::TopRight);
    grid.cellSize = {175.0f, 80.0f};
    grid.spacing = {Gap, 0.0f};
    grid.rows = 1;
    controllerStats = BuildTable(grid.GetTransform(), "Controller",
                                 "Speed\nInput\nVelocity\nState\nIsGrounded\nIsMoving\nIsCrouched");
    aiControllerStats = BuildTable(grid.GetTransform(), "AI Controller", "Speed\nVelocity\nBehaviour");

    // These calls reach through the panels' objects, so they must come after all four panels are
    // built.
    ShowFPS(false);
    ShowGPUTime(false);
    ShowControllerStats(false);
    ShowAIControllerStats(nullptr);
}

void GameStatsAnalyst::OnUpdate() {
    // Runs in every update, even with the counter hidden, so the average is current when it is
    // shown. From 10 ms, one frame of 20 ms moves it by a tenth of the difference, to 11 ms.
    delta = Lerp(delta, Time::UnscaledDelta(), Smoothing);
    if (Time::UnscaledNow() > timer) {
        RefreshCounters();
        // Counted from now and not from the old deadline, so a long stall is followed by one
        // refresh and not by a burst.
        timer = Time::UnscaledNow() + refreshTime;
    }
    RefreshTables();
}

GameStatsAnalyst::Panel GameStatsAnalyst::BuildCounter(Transform& row, std::string_view name, float width,
                                                       std::string valueName) {
    // The label takes the left 57% of the box and the value the rest: about 40 and 30 units of the
    // 70 that "FPS" gets.
    constexpr float Split = 0.57f;
    constexpr float Size = 17.0f;
    SceneObject& box = AddBox(row, std::string(name), width);
    AddText(box, "Label", {{0.0f, 0.0f}, {Split, 1.0f}}, Align::Center, Size, fmt::format("{}:", name));
    return {box, AddText(box, std::move(valueName), {{Split, 0.0f}, {1.0f, 1.0f}}, Align::Center, Size, "---")};
}

// All rows of a table share two texts, one of names and one of values, with a line for each row.
// Both use the same font size and vertical anchors, so that the lines stand level.
GameStatsAnalyst::Panel GameStatsAnalyst::BuildTable(Transform& grid, std::string name, std::string_view rowNames) {
    constexpr float Split = 0.4f;
    constexpr float Size = 10.0f;
    SceneObject& box = AddBox(grid, std::move(name), 70.0f);
    AddText(box, "Properties", {{0.01f, 0.005f}, {Split, 0.995f}}, Align::TopLeft, Size, rowNames);
    // The values may run past the right edge: shrinking them to its width would part them from their names.
    return {box, AddText(box, "Values", {{Split, 0.005f}, {2.0f, 0.995f}}, Align::TopLeft, Size, "")};
}

// A counter that was just switched on keeps its old text, at first "---", until the next refresh.
void GameStatsAnalyst::RefreshCounters() {
    if (fpsCounter.IsShown() && Time::UnscaledDelta() > ShortestFrame) {
        // Uses the latest frame alone, not the average, and the cast drops the fraction: 16 ms
        // gives 62.5 and shows 62. The lower limit on the frame time keeps the quotient within the
        // range of an `int`.
        fpsCounter.values->SetNumber(static_cast<int>(1.0f / Time::UnscaledDelta()));
    }
    if (gpuTimeCounter.IsShown()) {
        gpuTimeCounter.values->SetText(FormatMilliseconds(delta));
    }
}

void GameStatsAnalyst::RefreshTables() {
    if (controller && controllerStats.IsShown()) {
        const PlayerStats stats = controller->GetPlayerStats();
        // The lines must keep the order and number of the row names given to `BuildTable` in
        // `OnCreate`, seven here and three for the agent.
        controllerStats.values->SetText(fmt::format(
            ":{}\n:{}\n:{}\n:{}\n:{}\n:{}\n:{}", stats.speed, Format(stats.inputVector), Format(stats.velocity),
            stats.state, Format(stats.isGrounded), Format(stats.isMoving), Format(stats.isCrouched)));
    }
    if (aiController && aiControllerStats.IsShown()) {
        const AgentStats stats = aiController->GetAgentStats();
        // `AgentStats` carries no speed, so it is taken as the length of the velocity: (3, 0, 4)
        // gives 5.
        aiControllerStats.values->SetText(
            fmt::format(":{}\n:{}\n:{}", Length(stats.velocity), Format(stats.velocity), stats.activeBehaviourName));
    }
}

} // namespace TarnwickFPSRuntime::CoreModules
