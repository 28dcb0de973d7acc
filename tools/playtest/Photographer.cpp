/*
 * Called after each frame of a run, it saves a numbered picture whenever the reachable controls
 * form a list not seen before, and more at set moments of play. The update reads the controls and
 * the game's state and passes a subject to the shooting method, which puts it in the file name.
 */
#include "playtest/Photographer.h"

#include "engine/rendering/Graphics.h"
#include "game/flow/GameManager.h"

namespace playtest {

using namespace engine;
using Gravelhorn::Scripts::GameManager;

namespace {

constexpr float FirstMoment = 3.0f;
constexpr float SecondsBetweenMoments = 8.0f;

} // namespace

Photographer::Photographer(std::filesystem::path folder, PixelSize size)
    : window({.size = size, .offscreen = true}), folder(std::move(folder)) {}

void Photographer::Update(const Controls& controls) {
    Graphics::SetDrawing(false);
    if (controls.AreSettled()) {
        // A panel is known by the controls that it offers.
        std::string offered;
        std::string topmost = "Loading";
        for (const Ref<Widget>& widget : controls.Reachable()) {
            if (widget) {
                offered += widget->GetObject().Path();
                topmost = widget->Name();
            }
        }
        // Insertion fails for a known string, so a panel that comes back is not shot again.
        if (seenPanels.insert(offered).second) {
            Shoot(topmost);
        }
    }

    const Ref<GameManager> game = GameManager::GManager();
    if (!game || !game->GameplayStarted) {
        secondsInPlay = 0.0f;
        nextMoment = FirstMoment;
    } else if (!game->GameplayIsCompleted && (secondsInPlay += Time::Delta()) >= nextMoment) {
        // Pictures fall at about 3, 11 and 19 seconds of play.
        nextMoment += SecondsBetweenMoments;
        Shoot("play");
    }
}

void Photographer::Shoot(std::string_view subject) {
    std::string name = fmt::format("{:03}-level{}-{}.png", ++count, int{GameManager::LevelInfoTxt}, subject);
    std::ranges::replace(name, ' ', '-');
    Graphics::Capture().SavePng(folder / name);
    fmt::print("  {}: {} draw calls, {} triangles\n", name, Graphics::Stats().drawCalls, Graphics::Stats().triangles);
}

} // namespace playtest
