#pragma once

#include "characters/controllers/PlayerController.h"
#include "core/values/CallbackEvent.h"

namespace TarnwickFPSRuntime::UIModules {

// What the two families of crosshairs share.

struct CrosshairSpread {
    static void Describe(engine::TypeBuilder<CrosshairSpread>& type);

    static const CrosshairSpread zero;

    float value = 0.0f; ///< How far a crosshair opens.
    /// How fast it gets there: each frame covers this times its seconds of the way left, so a large one arrives at
    /// once. A painted marker closes by that share, eased.
    float speed = 0.0f;
};
inline constexpr CrosshairSpread CrosshairSpread::zero{};

/// The spread of a player who is in exactly that state.
class CrosshairState {
public:
    using ControllerState = SystemModules::ControllerSystems::ControllerState;

    static void Describe(engine::TypeBuilder<CrosshairState>& type);

    CrosshairState() = default;
    CrosshairState(ControllerState state, CrosshairSpread spread) : state(state), spread(spread) {}

    ControllerState GetState() const { return state; }
    void SetState(ControllerState value) { state = value; }
    CrosshairSpread GetCrosshairSpread() const { return spread; }
    void SetCrosshairSpread(CrosshairSpread value) { spread = value; }

private:
    ControllerState state = ControllerState::Disabled;
    CrosshairSpread spread{30.0f, 7.0f};
};

/// A shape of a crosshair or of a marker.
class CrosshairPresetBase : public engine::Object {
public:
    using ControllerState = SystemModules::ControllerSystems::ControllerState;
    using Controller = engine::Ref<SystemModules::ControllerSystems::PlayerController>;

    static void Describe(engine::TypeBuilder<CrosshairPresetBase>& type);

    /// An override calls this first. The controller may be none.
    virtual void Initialize(Controller player) { controller = player; }

    ControllerState GetHideState() const { return hideState; }
    void SetHideState(ControllerState value) { hideState = value; }
    Controller GetController() const { return controller; }

protected:
    bool IsHidden() const { return controller && controller->HasState(hideState); }

private:
    ControllerState hideState = ControllerState::Disabled; ///< Any one of these flags hides it.
    Controller controller;
};

/// The spreads of a crosshair and its two markers, in scaled time. It belongs below the player.
class CrosshairModel : public engine::Component {
public:
    using Controller = CrosshairPresetBase::Controller;

    static void Describe(engine::TypeBuilder<CrosshairModel>& type);

    /// Moves the spread for one frame towards that of the player's state, if the state is listed, and returns it.
    float GetSpreadValue();
    /// Moves the spread for one frame towards `target`. A large speed sets it.
    void ApplyCustomSpread(CrosshairSpread target) { Approach(spread, target); }

    Controller GetController() const { return controller; }
    void SetController(Controller value) { controller = value; }
    const std::vector<CrosshairState>& GetCrosshairStates() const { return crosshairStates; }
    void SetCrosshairStates(std::vector<CrosshairState> value) { crosshairStates = std::move(value); }
    const CrosshairState& GetCrosshairState(int index) const { return crosshairStates.at(index); }
    void SetCrosshairState(int index, CrosshairState value) { crosshairStates.at(index) = value; }
    int GetCrosshairStatesLength() const { return static_cast<int>(crosshairStates.size()); }
    float GetSpread() const { return spread; }
    void SetSpread(float value) { spread = value; }
    float GetHitHideValue() const { return hitHideValue; }
    void SetHitHideValue(float value) { hitHideValue = value; }
    float GetKillHideValue() const { return killHideValue; }
    void SetKillHideValue(float value) { killHideValue = value; }

protected:
    /// An override calls this first.
    void OnCreate() override;

    // The three steps of a frame, in order.
    virtual void OnBasePresetGUI() = 0;
    virtual void OnHitPresetGUI() = 0;
    virtual void OnKillPresetGUI() = 0;
    void RunSteps();

    static void Approach(float& value, CrosshairSpread target);
    // Each closes its marker for one frame and gives its spread; none while the marker is hidden.
    std::optional<float> CloseHitMarker(float speed) { return Close(storedHitSpread, hitHideValue, speed); }
    std::optional<float> CloseKillMarker(float speed) { return Close(storedKillSpread, killHideValue, speed); }
    void HideHitMarker() { storedHitSpread = -1.0f; }

    float storedHitSpread = 0.0f;
    float storedKillSpread = 0.0f;

private:
    using enum CrosshairState::ControllerState;

    static std::optional<float> Close(float& stored, float hideValue, float speed);

    std::vector<CrosshairState> crosshairStates{{Idle, {30.0f, 7.0f}},
                                                {Walking, {50.0f, 7.0f}},
                                                {Running, {80.0f, 7.0f}},
                                                {Sprinting, {120.0f, 7.0f}},
                                                {Crouched, {15.0f, 7.0f}}};
    CoreModules::CallbackEvent<CrosshairSpread> fireEvent;
    float hitHideValue = 0.0f; ///< The marker is hidden below this spread, so at 0 it shows from the start.
    float killHideValue = 0.0f;

    Controller controller;
    float spread = 0.0f;
};

/// Adds the three presets of one family. Each is optional, and is initialised at creation.
template <class Preset>
class CrosshairOf : public CrosshairModel {
public:
    static void Describe(engine::TypeBuilder<CrosshairOf>& type) {
        type.template Base<CrosshairModel>()
            .Field("crosshairPreset", &CrosshairOf::crosshairPreset)
            .Field("hitPreset", &CrosshairOf::hitPreset)
            .Field("killPreset", &CrosshairOf::killPreset);
    }

    engine::Ref<Preset> GetCrosshairPreset() const { return crosshairPreset.get(); }
    void SetCrosshairPreset(std::unique_ptr<Preset> value) { crosshairPreset = std::move(value); }
    engine::Ref<Preset> GetHitPreset() const { return hitPreset.get(); }
    void SetHitPreset(std::unique_ptr<Preset> value) { hitPreset = std::move(value); }
    engine::Ref<Preset> GetKillPreset() const { return killPreset.get(); }
    void SetKillPreset(std::unique_ptr<Preset> value) { killPreset = std::move(value); }

protected:
    void OnCreate() override {
        CrosshairModel::OnCreate();
        for (Preset* preset : {crosshairPreset.get(), hitPreset.get(), killPreset.get()}) {
            if (preset != nullptr) {
                preset->Initialize(GetController());
            }
        }
    }

    std::unique_ptr<Preset> crosshairPreset;
    std::unique_ptr<Preset> hitPreset;
    std::unique_ptr<Preset> killPreset;
};

} // namespace TarnwickFPSRuntime::UIModules
