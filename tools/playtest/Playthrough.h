#pragma once

#include "engine/frame/World.h"
#include "playtest/Bot.h"
#include "playtest/Photographer.h"
#include "playtest/Report.h"

namespace playtest {

struct PlaythroughOptions {
    int levels = 0;                         ///< Stop after this many wins; 0 for no limit.
    double minutes = 0.0;                   ///< Stop after this much game time; 0 for no limit.
    std::uint32_t seed = 1;                 ///< For the game's random numbers, and the monkey's.
    std::string style = "skilled";          ///< The bot: "skilled", "idle" or "monkey".
    std::filesystem::path dataFolder;       ///< Where progress is kept.
    std::filesystem::path screenshotFolder; ///< Where pictures go; none if empty.
    engine::PixelSize size = engine::Screen::DefaultSize;
    float framesPerSecond = 60.0f; ///< Of game time.
    float hitch = 0.0f;            ///< If above 0, one frame in each level takes this many seconds.
    bool sound = false; ///< Opens an output that nobody hears, so that sounds are made and started as for a device.
    std::string expectedError; ///< If set, a logged error with this text is no fault, and the run needs one.
};

/// Has a bot play the shipped game from its first scene, as fast as it will go, and keeps count of what happens.
class Playthrough final : public engine::Object {
public:
    explicit Playthrough(PlaythroughOptions options);

    Report Run();

private:
    bool IsOver() const;
    void Step(engine::World& world);
    void Watch();
    void OnMessage(engine::LogLevel level, const std::string& message);
    void OnLevelLoad(int id);
    void OnResult(bool won);
    void PrintResult(std::string_view outcome) const;
    void Fail(std::string_view problem);

    PlaythroughOptions options;
    Report report;
    Controls controls;
    std::unique_ptr<Bot> bot;
    std::optional<Photographer> photographer;

    bool listening = false;
    bool playing = false;
    bool fallen = false;    ///< A lethal blow has landed, and neither a revive nor a load has followed yet.
    bool hadResult = false; ///< Likewise for any result.
    bool hadHitch = false;
    bool hadExpectedError = false;
    int levelId = 0;
    double secondsInPlay = 0.0;
    double lastProgress = 0.0; ///< The unscaled time of the last level load or result, or of play starting or resuming.
};

} // namespace playtest
