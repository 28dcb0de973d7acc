#pragma once

#include "characters/controllers/PlayerController.h"
#include "core/collections/SerializableDictionary.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Eases a hinge into the pose that is listed for the player's exact state, and back to rest in any other state.
class OverrideWeaponTransformation final : public engine::Component {
public:
    /// A local pose, and how fast it is approached, per second.
    class Preset {
    public:
        static void Describe(engine::TypeBuilder<Preset>& type);

        engine::Vec3 GetPosition() const { return position; }
        void SetPosition(engine::Vec3 value) { position = value; }
        float GetPositionSmooth() const { return positionSmooth; }
        void SetPositionSmooth(float value) { positionSmooth = value; }
        engine::Vec3 GetEulerAngles() const { return eulerAngles; }
        void SetEulerAngles(engine::Vec3 value) { eulerAngles = value; }
        float GetRotationSmooth() const { return rotationSmooth; }
        void SetRotationSmooth(float value) { rotationSmooth = value; }

    private:
        engine::Vec3 position;
        float positionSmooth = 12.5f;
        engine::Vec3 eulerAngles;
        float rotationSmooth = 12.5f;
    };
    using PresetDictionary =
        CoreModules::SerializableDictionary<SystemModules::ControllerSystems::ControllerState, Preset>;

    static void Describe(engine::TypeBuilder<OverrideWeaponTransformation>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Transform> hinge;
    PresetDictionary presets;
    float positionSmooth = 12.5f; ///< How fast it returns to rest, per second.
    float rotationSmooth = 12.5f;

    engine::Ref<SystemModules::ControllerSystems::PlayerController> controller;
};

} // namespace TarnwickFPSRuntime::WeaponModules
