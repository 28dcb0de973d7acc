#pragma once

#include "engine/services/Haptics.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

/// Opens gamepads as they are plugged in, and feeds them all as one. Private to this folder.
class Gamepads final : public RumbleDevice {
public:
    Gamepads();
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Passes over events that are not a gamepad's.
    void Handle(const SDL_Event& event);

    bool CanRumble() const override;
    void Rumble(float strength, float seconds) override;

private:
    using Pad = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    void Unplug(SDL_JoystickID id);

    std::vector<Pad> pads;
    bool started = false;
};

} // namespace engine
