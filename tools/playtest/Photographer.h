#pragma once

#include "engine/platform/Window.h"
#include "playtest/Controls.h"

#include <filesystem>
#include <set>

namespace playtest {

/// Draws offscreen, and saves a picture of each new panel and of a few moments of each level.
class Photographer {
public:
    Photographer(std::filesystem::path folder, engine::PixelSize size);

    /// Call after each frame.
    void Update(const Controls& controls);
    void Shoot(std::string_view subject);

private:
    engine::Window window;
    std::filesystem::path folder;
    std::set<std::string> seenPanels;
    int count = 0;
    float secondsInPlay = 0.0f;
    float nextMoment = 0.0f;
};

} // namespace playtest
