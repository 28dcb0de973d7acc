/*
 * Steps the game frame by frame with a bot at the controls until a limit is reached or something
 * fails, and gathers the outcome in a report. Each step refreshes the controls, shows them to the
 * photographer, if there is one, and to the bot, times one frame of the world, and then watches
 * for stalls and changes of play. Log messages and game events arrive through callbacks that share
 * counters and flags with that watch. The game's events are hooked up by the first watch that
 * finds a game manager.
 */
#include "playtest/Playthrough.h"

#include "characters/health/ObjectHealth.h"
#include "engine/audio/Sound.h"
#include "engine/objects/Scenes.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "game/levels/LevelManager.h"
#include "game_events/PlayerBridge.h"
#include "playtest/MonkeyBot.h"
#include "playtest/SkilledBot.h"

#include <chrono>
#include <ctime>

namespace playtest {

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

constexpr double StallSeconds = 120.0;
constexpr double SecondsBeforeHitch = 4.0;

/// The advertisement wrapper reports an unavailable advertisement as an error, though play goes on as it should.
constexpr std::array ExpectedErrors{
    " ad is not ready yet.",
    " ad failed to load an ad with error : ",
    " ad failed to open full screen content with error : ",
};

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Counts only the time in which the calling thread ran, so that a frame that the system set aside for other work
/// shows what it cost the game.
class ThreadStopwatch {
public:
    double Seconds() const { return Now() - start; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double start = Now();
};

// A style that is neither "monkey" nor "skilled", a misspelt one included, gives the idle bot.
std::unique_ptr<Bot> MakeBot(const PlaythroughOptions& options) {
    if (options.style == "monkey") {
        return std::make_unique<MonkeyBot>(options.seed);
    }
    return options.style == "skilled" ? std::make_unique<SkilledBot>() : std::make_unique<IdleBot>();
}

} // namespace

// The parameter has been moved from by the time the bot is made, so the bot reads the member,
// which is declared before it.
Playthrough::Playthrough(PlaythroughOptions options) : options(std::move(options)), bot(MakeBot(this->options)) {}

Report Playthrough::Run() {
    const Stopwatch wallClock;
    if (!options.screenshotFolder.empty()) {
        photographer.emplace(options.screenshotFolder, options.size);
    }
    // Subscribed before the world is built, so that errors logged while it starts count too.
    Log::OnMessage.Add(this, &Playthrough::OnMessage);
    {
        World world({.dataFolder = options.dataFolder, .seed = options.seed});
        Screen::SetSize(options.size.width, options.size.height);
        if (options.sound && !Sound::OpenLoopback()) {
            Fail("no sound output could be opened");
        }
        Scenes::Load("Loading");
        while (!IsOver()) {
            Step(world);
        }
        if (!options.expectedError.empty() && !hadExpectedError) {
            Fail(fmt::format("no error mentioned \"{}\"", options.expectedError));
        }
        // Read before the block ends, since the hash walks the objects of a world that is
        // destroyed there.
        report.gameSeconds = Time::PreciseNow();
        report.stateHash = HashState();
    }
    report.wallSeconds = wallClock.Seconds();
    return report;
}

bool Playthrough::IsOver() const {
    // One logged error or stall ends the run. With both limits at 0, nothing else does.
    return !report.Passed() || (options.levels > 0 && report.levelsWon >= options.levels) ||
           (options.minutes > 0.0 && Time::PreciseNow() >= options.minutes * 60.0);
}

void Playthrough::Step(World& world) {
    controls.Update();
    if (photographer) {
        photographer->Update(controls);
    }
    bot->Act(controls);

    // The exchange comes last, so the flag is set only in the frame that takes the hitch. With a
    // hitch of 0.5 at 60 frames per second, that step lasts 0.5 s in place of 1/60 s.
    const bool hitches = options.hitch > 0.0f && secondsInPlay > SecondsBeforeHitch && !std::exchange(hadHitch, true);
    const Stopwatch frame;
    const ThreadStopwatch frameRunning;
    world.Step(hitches ? options.hitch : 1.0f / options.framesPerSecond);
    const double milliseconds = frame.Seconds() * 1000.0;
    report.frames.Add(milliseconds);
    // This is still the state from the watch after the previous step, so the frame in which play
    // starts is left out and the one in which it ends is counted.
    if (playing) {
        report.playFrames.Add(milliseconds);
        report.longestPlayFrameRunning = std::max(report.longestPlayFrameRunning, frameRunning.Seconds() * 1000.0);
        secondsInPlay += Time::Delta();
    }
    Watch();
}

void Playthrough::Watch() {
    // Nothing needs to reset the time of the last progress here, as a stall fails the report and
    // so ends the loop after this step.
    if (Time::PreciseUnscaledNow() - lastProgress > StallSeconds) {
        ++report.stalls;
        PrintResult("STALLED");
        for (const Ref<Widget>& widget : controls.Reachable()) {
            fmt::print("  within reach: {}\n", widget ? widget->GetObject().Path() : "");
        }
        fmt::print("  walking: {}, time scale {}, physics step {} s\n", *Gravelhorn::Scripts::PlayerBridge::CanAutoMove,
                   Time::Scale(), Time::FixedStep());
        for (const Ref<EnemyController>& zombie : FindComponents<EnemyController>()) {
            const Vec3 at = zombie->GetTransform().Position();
            fmt::print("  zombie {} at x {:.1f}, z {:.1f}{}\n", zombie->GetObject().Name(), at.x, at.z,
                       zombie->IsDead ? ", dead" : "");
        }
        if (photographer) {
            photographer->Shoot("stall");
        }
    }
    const Ref<GameManager> game = GameManager::GManager();
    if (!game) {
        return;
    }
    if (!std::exchange(listening, true)) {
        // The first load began as the scene started.
        OnLevelLoad(GameManager::CurrentLevel);
        GameplayEvents& hub = GameManager::Hub();
        hub.OnLevelLoad.Add(this, &Playthrough::OnLevelLoad);
        hub.OnGameplayComplete.Add(this, &Playthrough::OnResult);
        // Wins are counted when this panel is enabled, not at the result, so a run limited by wins
        // goes on until then.
        hub.OnEnableLevelCompletePanel.Add(this, [this] { ++report.levelsWon; });
        hub.OnDisableLoadingPanel.Add(this, [this] { report.liveObjects = LiveObjectCount(); });
    }

    const bool wasPlaying = std::exchange(playing, game->GameplayStarted && !game->GameplayIsCompleted);
    if (playing && !wasPlaying) {
        // The time spent in the menus before play, or on the revive panel, is the bot's and not the level's.
        lastProgress = Time::PreciseUnscaledNow();
    }
    // Play that goes on after a loss means a revive, since a level load would have cleared the
    // flag. Clearing both flags lets the next result count.
    if (fallen && playing) {
        ++report.revives;
        fallen = hadResult = false;
    }
    if (GameManager::StorageCash < 0) {
        Fail(fmt::format("the cash is {}", int{GameManager::StorageCash}));
    }
}

void Playthrough::OnMessage(LogLevel level, const std::string& message) {
    const auto mentions = [&](std::string_view text) { return message.find(text) != message.npos; };
    // Tested first, so an advertisement error from the list does not satisfy the expected error
    // even if its text matches.
    if (level < LogLevel::Error || std::ranges::any_of(ExpectedErrors, mentions)) {
        return;
    }
    if (!options.expectedError.empty() && mentions(options.expectedError)) {
        hadExpectedError = true;
    } else {
        Fail(message);
    }
}

void Playthrough::Fail(std::string_view problem) {
    ++report.errorsLogged;
    fmt::print("error: {}\n", problem);
}

void Playthrough::OnLevelLoad(int id) {
    levelId = id;
    // Clearing the hitch flag lets the long frame come once more, after over 4 s of play in the
    // new level.
    fallen = hadResult = hadHitch = false;
    secondsInPlay = 0.0;
    lastProgress = Time::PreciseUnscaledNow();
    bot->OnLevelLoad();
}

void Playthrough::OnResult(bool won) {
    // Only the first result since a load or a revive counts; repeats change nothing.
    if (!std::exchange(hadResult, true)) {
        fallen = !won;
        report.levelsLost += won ? 0 : 1;
        lastProgress = Time::PreciseUnscaledNow();
        PrintResult(won ? "won" : "lost");
    }
}

void Playthrough::PrintResult(std::string_view outcome) const {
    const Ref<GameManager> game = GameManager::GManager();
    if (!game) {
        fmt::print("{} before the first level\n", outcome);
        return;
    }
    const Ref<Transform> player = Utilities::PlayerTransform();
    fmt::print(
        "level {} (id {}, environment {}): {} after {:.0f} s at x {:.1f}, z {:.0f}; {} of {} kills, health {:.0f}, "
        "gun {}, cash {}; {} objects at the load, {:.1f} MB resident\n",
        int{GameManager::LevelInfoTxt}, levelId, int{GameManager::EnvironmentId}, outcome, secondsInPlay,
        player->Position().x, player->Position().z, game->NumberOfZombiesKilled,
        game->GetLevelManager()->GetTotalEnemy(),
        player->GetComponent<TarnwickFPSRuntime::SystemModules::ObjectHealth>()->GetHealth(), game->CurrentGunIndex + 1,
        int{GameManager::StorageCash}, report.liveObjects, ResidentMegabytes());
}

} // namespace playtest
