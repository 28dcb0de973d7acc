/*
 * Keeps a list of the widgets within reach and finds buttons in it by the methods they call, not
 * by their names or labels. Update refreshes the list at intervals and notes when it changed; the
 * searches read that stored list, so they can lag behind the screen by up to one interval.
 */
#include "playtest/Controls.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"

namespace playtest {

using namespace engine;

namespace {

constexpr double LookInterval = 0.2;
constexpr double SettlingTime = 0.9;

std::vector<std::string> CallsOf(Ref<Widget> widget) {
    std::vector<std::string> names;
    if (const Ref<Button> button = widget.As<Button>()) {
        for (const BoundCalls* event : {&button->onPress, &button->onClick}) {
            for (const BoundCalls::Call& call : event->Calls()) {
                // Calls without a target are left out, and a widget that is no button gives an
                // empty list.
                if (call.target) {
                    names.push_back(fmt::format("{}.{}", call.target->Type().name, call.method->name));
                }
            }
        }
    }
    return names;
}

// Searches from the back, where the widget on top is expected, and gives null if nothing matches.
template <class Predicate>
Ref<Widget> Topmost(const std::vector<Ref<Widget>>& widgets, Predicate matches) {
    const auto found =
        std::find_if(widgets.rbegin(), widgets.rend(), [&](auto& each) { return matches(CallsOf(each)); });
    return found != widgets.rend() ? *found : nullptr;
}

} // namespace

void Controls::Update() {
    const double now = Time::PreciseUnscaledNow();
    if (now >= nextLook) {
        nextLook = now + LookInterval;
        // exchange hands back the old list, which is then compared with the new one already in the
        // member.
        if (std::exchange(reachable, Ui::ReachableWidgets()) != reachable) {
            lastChange = now;
        }
    }
}

bool Controls::AreSettled() const {
    return Time::PreciseUnscaledNow() - lastChange >= SettlingTime;
}

Ref<Widget> Controls::Calling(std::string_view method) const {
    return Topmost(reachable, [&](const auto& calls) { return std::ranges::count(calls, method) > 0; });
}

Ref<Widget> Controls::Dismissing() const {
    return Topmost(reachable, [](const auto& calls) {
        const auto only = [](const std::string& call) {
            return call == "SceneObject.SetActive" || call.starts_with("SoundSource.");
        };
        // A button with only sounds does not count, nor does one that hides a panel and also calls
        // the game. The first condition also rules out empty lists, for which all_of is true.
        return std::ranges::count(calls, "SceneObject.SetActive") > 0 && std::ranges::all_of(calls, only);
    });
}

std::optional<Vec2> Controls::PointOn(Ref<Component> control) {
    return control ? Ui::TouchPoint(*control->GetComponent<UiRect>()) : std::nullopt;
}

} // namespace playtest
