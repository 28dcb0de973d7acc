/*
 * Opens each controller that SDL announces and feeds its buttons and axes to `InputFeed`. `Handle`
 * receives the events, opens and closes pads, and passes input through the tables below. The feed
 * is not told which pad an event came from, so all pads drive one set of controls. Rumble goes the
 * other way, to every open pad.
 */
#include "engine/platform/Gamepads.h"

#include "engine/base/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {

namespace {

/// The share of an axis's travel that counts as rest, since no stick returns exactly to its centre.
constexpr float DeadZone = 0.18f;

constexpr std::pair<SDL_GameControllerButton, Gamepad> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, Gamepad::ButtonSouth},
    {SDL_CONTROLLER_BUTTON_B, Gamepad::ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, Gamepad::ButtonWest},
    {SDL_CONTROLLER_BUTTON_Y, Gamepad::ButtonNorth},
    {SDL_CONTROLLER_BUTTON_BACK, Gamepad::Select},
    {SDL_CONTROLLER_BUTTON_START, Gamepad::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Gamepad::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Gamepad::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Gamepad::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Gamepad::RightStickPress},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Gamepad::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Gamepad::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Gamepad::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Gamepad::DpadRight},
};

struct AxisMapping {
    SDL_GameControllerAxis axis;
    Gamepad control;
    // SDL's stick y grows downwards; -1 makes up positive.
    float sign;
};

constexpr AxisMapping Axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, Gamepad::LeftStickX, 1.0f},
    {SDL_CONTROLLER_AXIS_LEFTY, Gamepad::LeftStickY, -1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTX, Gamepad::RightStickX, 1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTY, Gamepad::RightStickY, -1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Gamepad::LeftTrigger, 1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Gamepad::RightTrigger, 1.0f},
};

void FeedButton(const SDL_ControllerButtonEvent& event) {
    for (const auto& [button, control] : Buttons) {
        if (button == event.button) {
            InputFeed::Set(control, event.state == SDL_PRESSED ? 1.0f : 0.0f);
        }
    }
}

void FeedAxis(const SDL_ControllerAxisEvent& event) {
    const float raw = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // Travel beyond the dead zone is stretched over the whole range, so that values start from 0
    // instead of jumping to 0.18. A raw -0.59 gives (0.59 - 0.18) / 0.82 = 0.5, and `copysign`
    // makes it -0.5.
    const float value = std::copysign(InverseLerp(DeadZone, 1.0f, std::abs(raw)), raw);
    for (const AxisMapping& mapping : Axes) {
        if (mapping.axis == event.axis) {
            InputFeed::Set(mapping.control, value * mapping.sign);
        }
    }
}

} // namespace

// A failure leaves the object usable but without pads, and `started` keeps the destructor from
// quitting what never began.
Gamepads::Gamepads() : started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!started) {
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
    }
}

Gamepads::~Gamepads() {
    // The pads must close while the subsystem still runs. Left to the member's own destruction,
    // they would close after the quit below.
    pads.clear();
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while in a removal it is an instance id, as `Unplug`
        // expects. A pad that cannot be opened is skipped, so `pads` holds no null.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            pads.emplace_back(pad, &SDL_GameControllerClose);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED: Unplug(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: FeedButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: FeedAxis(event.caxis); break;
    default: break;
    }
}

void Gamepads::Unplug(SDL_JoystickID id) {
    std::erase_if(pads, [id](const Pad& pad) { return pad.get() == SDL_GameControllerFromInstanceID(id); });
    // A pulled pad sends no button releases, so its held controls would stick. As the controls are
    // shared, those held on another pad are released too.
    for (int control = 0; control < static_cast<int>(Gamepad::Count); ++control) {
        InputFeed::Release(static_cast<Gamepad>(control));
    }
}

bool Gamepads::CanRumble() const {
    return std::ranges::any_of(pads, [](const Pad& pad) { return SDL_GameControllerHasRumble(pad.get()) == SDL_TRUE; });
}

void Gamepads::Rumble(float strength, float seconds) {
    // Clamped before the cast, because a float outside the range of `Uint16` has no defined
    // conversion. A strength of 0.5 gives 32767 for both motors.
    const auto intensity = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
    for (const Pad& pad : pads) {
        SDL_GameControllerRumble(pad.get(), intensity, intensity, static_cast<Uint32>(seconds * 1000.0f));
    }
}

} // namespace engine
