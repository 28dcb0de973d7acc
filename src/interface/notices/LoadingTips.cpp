/*
 * Runs a coroutine that picks a tip, in order or at random, and waits while a nested one fades it
 * in, holds it and fades it out. With a buffer size above 0, random picks are checked against
 * recent texts and drawn again if found. The settings are read anew each round, and the routine
 * ends once it finds the list empty.
 */
#include "interface/notices/LoadingTips.h"

#include <algorithm>

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

namespace {

int CountDistinct(const std::vector<LoadingTips::Tip>& tips) {
    int count = 0;
    for (auto tip = tips.begin(); tip != tips.end(); ++tip) {
        // Counts a text only where it first occurs, so A, B, A gives 2.
        count += std::none_of(tips.begin(), tip, [&](const auto& earlier) { return earlier.Equals(*tip); }) ? 1 : 0;
    }
    return count;
}

} // namespace

void LoadingTips::Tip::Describe(TypeBuilder<Tip>& type) {
    type.Field("text", &Tip::text).Field("time", &Tip::time);
}

void LoadingTips::Describe(TypeBuilder<LoadingTips>& type) {
    type.Field("showMethod", &LoadingTips::showMethod)
        .Field("fetchType", &LoadingTips::fetchType)
        .Field("text", &LoadingTips::text)
        .Field("transition", &LoadingTips::transition)
        .Field("bufferSize", &LoadingTips::bufferSize)
        .Field("tips", &LoadingTips::tips)
        .Method("ShowTips", &LoadingTips::ShowTips)
        .Method("Pause", &LoadingTips::Pause);
}

void LoadingTips::OnEnable() {
    if (showMethod == ShowMethod::OnEnable) {
        ShowTips();
    }
}

void LoadingTips::ShowTips() {
    coroutineObject.Start(&LoadingTips::Rotate, /*force*/ true);
}

Routine LoadingTips::Rotate() {
    for (std::size_t next = 0; !tips.empty();) {
        if (fetchType == FetchType::Sequental) {
            // Wraps around at the end, and also copes with a list that shrank while the last tip
            // was showing.
            next = next < tips.size() ? next : 0;
            co_yield Show(tips[next++]);
            continue;
        }
        const Tip tip = tips[Random().Range(0, static_cast<int>(tips.size()))];
        if (bufferSize > 0) {
            // Yields before each try, so that a run of refused picks cannot loop within one frame.
            co_yield NextFrame{};
            if (!TryRemember(tip)) {
                continue;
            }
        }
        co_yield Show(tip);
    }
}

// Takes its own copy of the tip, because SetTips may replace the list while this is suspended.
Routine LoadingTips::Show(Tip tip) {
    text->SetText(tip.GetText());
    if (transition) {
        co_yield transition->WaitForFadeIn();
    }
    co_yield WaitSeconds{tip.GetTime()};
    if (transition) {
        co_yield transition->WaitForFadeOut();
    }
}

bool LoadingTips::TryRemember(const Tip& tip) {
    // One distinct text stays out of the buffer, or every pick could be refused for good: a size
    // of 5 with 3 distinct texts gives 2.
    const int room = std::max(std::min(bufferSize, CountDistinct(tips) - 1), 0);
    // Trimming must come before the search. With room for 2, the push below leaves 3 texts, and
    // the next call drops the oldest before it compares.
    while (std::ssize(buffer) > room) {
        buffer.pop_front();
    }
    if (std::ranges::find(buffer, tip.GetText()) != buffer.end()) {
        return false;
    }
    buffer.push_back(tip.GetText());
    return true;
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
